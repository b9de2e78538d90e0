/*
 * Gives components their type record and display name, and behaviours their enabled state and
 * routines. SetEnabled keeps the flag apart from enabledCalled_, which tracks the hooks, so that
 * OnEnable and OnDisable alternate. Routines are handed to the runtime with the behaviour as their
 * owner.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Runtime.h"

namespace engine {

Component::~Component() = default;

const ComponentType& Component::BindType() const {
    const ComponentType& type = ComponentType::Of(typeid(*this));
    // Asked from a constructor or a destructor, typeid sees a base class: not kept.
    if (gameObject_) type_ = &type;
    return type;
}

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

std::string Component::TypeName() const {
    Runtime* rt = Runtime::Current();
    std::string n = rt ? rt->Types().NameOf(typeid(*this)) : std::string();
    return n.empty() ? typeid(*this).name() : n;
}

std::string Component::ToString() const {
    return (gameObject_ ? gameObject_->name() : std::string("null")) + " (" + TypeName() + ")";
}

Behaviour::~Behaviour() = default;

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy() && !gameObject()->dormant_;
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // Stored before the checks below, so an inactive or dormant object remembers the choice
    // although no hook runs now.
    enabled_ = value;
    GameObject* go = gameObject();
    if (!go || go->dormant_ || !go->activeInHierarchy() || IsDestroying()) return;
    Runtime* rt = Runtime::Current();
    if (value && !enabledCalled_) {
        // Set before the hook runs: an OnEnable that disables its own component then still gets
        // the matching OnDisable. A hook that throws is reported, and the new state stays.
        enabledCalled_ = true;
        rt->OnBehaviourActiveChanged(this, true);
        try {
            OnEnable();
        } catch (const std::exception& e) {
            rt->ReportException(e, "OnEnable");
        }
    } else if (!value && enabledCalled_) {
        enabledCalled_ = false;
        rt->OnBehaviourActiveChanged(this, false);
        try {
            OnDisable();
        } catch (const std::exception& e) {
            rt->ReportException(e, "OnDisable");
        }
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return Runtime::Current()->StartRoutine(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    // A null handle, as a refused StartRoutine returns, is ignored.
    if (handle) Runtime::Current()->StopRoutine(handle);
}

void Behaviour::StopAllRoutines() {
    Runtime::Current()->StopRoutinesOf(this);
}

}  // namespace engine
