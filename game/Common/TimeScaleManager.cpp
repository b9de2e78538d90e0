/*
 * Combines the factors of the registered handles into the engine's time scale. Obtaining, changing
 * or freeing a handle only raises isDirty_; LateUpdate turns that into a single write, however
 * many changes the frame had. The list shares ownership of its handles, so a factor counts until
 * it is freed even if its owner dropped the pointer. The registered arbiter is kept in a slot of
 * the current runtime.
 */
#include "game/Common/TimeScaleManager.h"

#include <algorithm>

#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace game {

namespace {
struct InstanceSlot {
    engine::Ref<TimeScaleManager> instance;
};
InstanceSlot& Slot() {
    return engine::Runtime::Current()->GetService<InstanceSlot>();
}
}  // namespace

// ---- Handle ----

TimeScaleManager::Handle::Handle(const void* owner, std::string ownerText, TimeScaleManager* manager)
    : owner_(owner), ownerText_(std::move(ownerText)), manager_(manager) {}

void TimeScaleManager::Handle::SetTimeScale(float timeScale) {
    timeScale_ = timeScale;
    if (TimeScaleManager* m = manager_.Get()) m->Invalidate();
}

void TimeScaleManager::Handle::FreeHandle() {
    TimeScaleManager* m = manager_.Get();
    if (!m) {
        // The arbiter went with its scene; there is nothing left to free from.
        isFreed_ = true;
        return;
    }
    m->FreeHandle(*this);
}

bool TimeScaleManager::Handle::TryFreeHandle() {
    // The arbiter raises on a second free, so the flag is checked first and cleanup code may call
    // this repeatedly.
    if (isFreed_) return false;
    FreeHandle();
    return true;
}

// ---- arbiter ----

TimeScaleManager* TimeScaleManager::Current() {
    return Slot().instance.Get();
}

TimeScaleManager& TimeScaleManager::Instance() {
    if (TimeScaleManager* current = Current()) return *current;
    engine::GameObject* go = engine::GameObject::Create("TimeScaleManager");
    return *go->AddComponent<TimeScaleManager>();
}

void TimeScaleManager::Awake() {
    auto& slot = Slot();
    if (slot.instance && slot.instance.Get() != this)
        throw engine::InvalidOperationException("There's another TimeScaleManager exist on the scene.");
    slot.instance = this;
    // Reached only by the arbiter that took the slot; one refused above stays unregistered and
    // leaves the slot alone in OnDestroy.
    registered_ = true;
}

void TimeScaleManager::OnEnable() {
    // OnDisable put the engine back to 1 but the handles kept their factors, so the product has to
    // be applied again.
    isDirty_ = true;
}

void TimeScaleManager::LateUpdate() {
    if (!isDirty_) return;
    isDirty_ = false;
    engine::Time::SetTimeScale(Product());
}

void TimeScaleManager::OnDisable() {
    engine::Time::SetTimeScale(1.f);
}

void TimeScaleManager::OnDestroy() {
    if (!registered_) return;
    auto& slot = Slot();
    if (slot.instance.Get() == this) slot.instance.Reset();
}

// Starts from 1, so an empty list means normal speed. Factors 0.5 and 0.5 give 0.25, and a single
// 0 pauses the game whatever finite factors the others hold.
float TimeScaleManager::Product() const {
    float product = 1.f;
    for (const auto& h : handles_) product *= h->timeScale_;
    return product;
}

std::shared_ptr<TimeScaleManager::Handle> TimeScaleManager::ObtainHandle(const engine::Object* owner) {
    // The identity kept is the address of the owner's engine::Object part; FreeAllHandles compares
    // with exactly that address.
    return ObtainHandle(owner, owner ? owner->ToString() : std::string("null"));
}

std::shared_ptr<TimeScaleManager::Handle> TimeScaleManager::ObtainHandle(const void* owner,
                                                                         std::string ownerText) {
    auto handle = std::make_shared<Handle>(owner, std::move(ownerText), this);
    handles_.push_back(handle);
    isDirty_ = true;
    return handle;
}

void TimeScaleManager::FreeHandle(Handle& handle) {
    auto it =
        std::find_if(handles_.begin(), handles_.end(), [&](const auto& h) { return h.get() == &handle; });
    // A handle freed here has left the list, so freeing it again ends in this error. The next
    // check catches one flagged through SetAsFreed while still listed.
    if (it == handles_.end())
        throw engine::InvalidOperationException("Cannot find a registered handle for owner \"" +
                                                handle.ownerText_ + "\"");
    if (handle.isFreed_)
        throw engine::InvalidOperationException("The handle \"" + handle.ownerText_ +
                                                "\" has been freed already.");
    handles_.erase(it);
    handle.isFreed_ = true;
    isDirty_ = true;
}

void TimeScaleManager::FreeAllHandles(const void* owner) {
    // Runs from the end because an erase shifts only entries already visited. With owners A, B, A
    // and a call for A, index 2 goes, 1 is skipped, 0 goes, and B remains.
    for (size_t i = handles_.size(); i-- > 0;) {
        Handle& h = *handles_[i];
        if (h.owner_ != owner) continue;
        if (h.isFreed_)
            throw engine::InvalidOperationException("The handle \"" + h.ownerText_ +
                                                    "\" has been freed already.");
        // Flagged before the erase, which may release the last reference to the handle.
        h.isFreed_ = true;
        handles_.erase(handles_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    isDirty_ = true;
}

}  // namespace game
