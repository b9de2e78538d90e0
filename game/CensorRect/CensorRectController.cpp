/*
 * Registers the controller as the current one and manages the bars it creates. Each CreateRect
 * overload makes a view through CreateView and adds it to rectNodes_ with a position controller
 * for its kind of anchor; Update then advances the whole list. Awake must have run before Instance
 * can be used.
 */
#include "game/CensorRect/CensorRectController.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {
// Held as a service of the current Runtime, so the registration belongs to that Runtime and not to
// the process. Slot dereferences Runtime::Current(), so one must exist.
struct InstanceSlot {
    engine::Ref<CensorRectController> instance;
};
InstanceSlot& Slot() {
    return engine::Runtime::Current()->GetService<InstanceSlot>();
}
}  // namespace

bool CensorRectController::HasInstance() {
    return Slot().instance.Get() != nullptr;
}

CensorRectController& CensorRectController::Instance() {
    CensorRectController* c = Slot().instance.Get();
    if (!c) throw engine::InvalidOperationException("CensorRectController is not initialized yet.");
    return *c;
}

void CensorRectController::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("censorRectPrefab", censorRectPrefab)("rectHost", rectHost);
}

void CensorRectController::Awake() {
    auto& slot = Slot();
    // A second controller throws before registered_ is set, so its OnDestroy leaves the first
    // one's registration alone. Waking the same instance again passes.
    if (slot.instance && slot.instance.Get() != this)
        throw engine::InvalidOperationException("Only one CensorRectController is allowed per scene.");
    slot.instance = this;
    registered_ = true;
}

void CensorRectController::OnDestroy() {
    // Comes before the registered_ check, so the nodes are dropped even if Awake was refused or
    // did not run.
    rectNodes_.Clear();
    if (!registered_) return;
    auto& slot = Slot();
    if (slot.instance.Get() == this) slot.instance.Reset();
}

void CensorRectController::Update() {
    rectNodes_.UpdateAll(engine::Time::deltaTime());
}

CensorRect* CensorRectController::CreateView(const RectParams& rectParams) {
    if (!censorRectPrefab) throw engine::ArgumentNullException("censorRectPrefab");
    CensorRect* rect = engine::Instantiate(censorRectPrefab.Get(), rectHost.Get());
    // The main camera is looked up once, at creation; a bar keeps that camera if another becomes
    // the main one later.
    rect->Init(engine::Camera::main(), rectParams.width, rectParams.height);
    return rect;
}

CensorRectController::CensorRectNodePtr CensorRectController::CreateRect(const RectParams& rectParams,
                                                                         engine::Vector2 position) {
    CensorRect* view = CreateView(rectParams);
    return rectNodes_.Add(view, std::make_unique<StaticRectPositionController>(position));
}

CensorRectController::CensorRectNodePtr CensorRectController::CreateRect(const RectParams& rectParams,
                                                                         engine::Transform* anchor,
                                                                         engine::Vector2 offset) {
    CensorRect* view = CreateView(rectParams);
    return rectNodes_.Add(view, std::make_unique<TransformBoundRectPositionController>(anchor, offset));
}

CensorRectController::CensorRectNodePtr CensorRectController::CreateRect(
    const RectParams& rectParams, skeleton::SkeletonComponent* skelAnim, const std::string& boneName,
    engine::Vector2 offset) {
    CensorRect* view = CreateView(rectParams);
    return rectNodes_.Add(view,
                          std::make_unique<SkelBoundRectPositionController>(skelAnim, boneName, offset));
}

bool CensorRectController::TryDestroyRect(const CensorRectNodePtr& censorRectNode, bool animate) {
    // The completion holds a Ref and checks it instead of capturing this, because it may be called
    // after the controller is gone. The node is captured by value, which keeps it alive until
    // then.
    engine::Ref<CensorRectController> self(this);
    return rectNodes_.TryDestroy(
        censorRectNode, animate,
        [](CensorRect* view, std::function<void()> done) { view->AnimateDisappear(done); },
        [self, censorRectNode] {
            if (CensorRectController* c = self.Get()) c->rectNodes_.Remove(censorRectNode);
        });
}

void CensorRectController::SetRectHolderDisabled(bool isDisabled) {
    // Switches the host object and so hides all bars under it at once; their nodes stay in the
    // list and reappear with it. Without a host nothing happens.
    if (ui::RectTransform* host = rectHost.Get()) host->gameObject()->SetActive(!isDisabled);
}

}  // namespace game
