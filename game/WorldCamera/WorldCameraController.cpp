/*
 * Runs the camera pose through a sorted list of processors and writes the result to the camera.
 * Outside a pass, additions and removals change the list at once; during a pass they go to two
 * queues, because changing the vector would invalidate the loop over it. The list holds plain
 * pointers and does not own them, so a processor has to be removed before it is destroyed. Awake
 * enters the controller in a shared slot, which is where the static accessor finds it.
 */
#include "game/WorldCamera/WorldCameraController.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

namespace game {

namespace {
// Kept as a service of the runtime and not as a plain static, so the lookup follows whichever
// runtime is current.
struct InstanceSlot {
    engine::Ref<WorldCameraController> instance;
};
InstanceSlot& Slot() {
    return engine::Runtime::Current()->GetService<InstanceSlot>();
}
}  // namespace

WorldCameraController* WorldCameraController::Instance() {
    return Slot().instance.Get();
}

void WorldCameraController::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("camera", camera)("minWidth", minWidth)("minHeight", minHeight)("applyTransform", applyTransform);
}

void WorldCameraController::Awake() {
    auto& slot = Slot();
    // A second controller throws here before it is marked as registered, so its destruction leaves
    // the slot of the first one alone.
    if (slot.instance && slot.instance.Get() != this)
        throw engine::InvalidOperationException(
            "Only one instance of WorldCameraController is allowed per scene.");
    slot.instance = this;
    registered_ = true;
    // Room for the usual processors, so a pass or a change of chain does not allocate.
    transformProcessors_.reserve(8);
    transformProcessorsToAdd_.reserve(4);
    transformProcessorsToRemove_.reserve(4);
}

void WorldCameraController::OnDestroy() {
    if (!registered_) return;
    auto& slot = Slot();
    if (slot.instance.Get() == this) slot.instance.Reset();
}

engine::Rect WorldCameraController::CurrentBounds() const {
    engine::Vector3 p{};
    // Without a camera the rectangle is centred on the origin. Its size comes from the last pass,
    // is zero before the first one, and leaves out the scale of the pose.
    if (const engine::Camera* cam = camera.Get()) p = cam->transform()->position();
    return {p.x - currentWidth_ * 0.5f, p.y - currentHeight_ * 0.5f, currentWidth_, currentHeight_};
}

engine::Vector2 WorldCameraController::VisibleSize(float minW, float minH, float aspect) {
    const float r = minW / minH;
    // The reference 10.8 by 19.2 has r = 0.5625. A wider aspect of 0.75 keeps the height and gives
    // 14.4 by 19.2; a narrower one of 0.45 keeps the width and gives 10.8 by 24.
    if (r < aspect) return {minW * aspect / r, minH};
    return {minW, minH * r / aspect};
}

void WorldCameraController::AddCamTransformProcessor(ICamTransformProcessor* processor) {
    if (!processor) return;
    if (isProcessing_)
        transformProcessorsToAdd_.push_back(processor);
    else
        AddNow(processor);
}

void WorldCameraController::RemoveCamTransformProcessor(ICamTransformProcessor* processor) {
    if (!processor) return;
    if (isProcessing_)
        transformProcessorsToRemove_.push_back(processor);
    else
        RemoveNow(processor);
}

void WorldCameraController::AddNow(ICamTransformProcessor* processor) {
    transformProcessors_.push_back(processor);
    // The stable sort keeps processors of equal order in the order they were added. It runs before
    // the callback, which may itself remove other processors from the list.
    std::stable_sort(transformProcessors_.begin(), transformProcessors_.end(),
                     [](const ICamTransformProcessor* a, const ICamTransformProcessor* b) {
                         return a->GetOrder() < b->GetOrder();
                     });
    processor->OnAddedToController(*this);
}

void WorldCameraController::RemoveNow(ICamTransformProcessor* processor) {
    auto it = std::find(transformProcessors_.begin(), transformProcessors_.end(), processor);
    // A processor that is not in the list gets no callback, so a repeated removal request does
    // nothing.
    if (it == transformProcessors_.end()) return;
    transformProcessors_.erase(it);
    processor->OnRemovedFromController(*this);
}

void WorldCameraController::ProcessCamera() {
    engine::Camera* cam = camera.Get();
    if (!cam) return;
    isProcessing_ = true;
    const engine::Vector2 size = VisibleSize(minWidth, minHeight, cam->aspect());
    CamTransform pose = CamTransform::FromTransform(applyTransform ? *transform() : *cam->transform());
    for (ICamTransformProcessor* processor : transformProcessors_)
        pose = processor->ProcessCamTransform(pose, size.x, size.y);
    // The orthographic size is half the visible height: 19.2 at scale 1 gives 9.6. The depth of
    // the camera is read back below and kept, since the pose sets only x and y.
    cam->orthographicSize = size.y * 0.5f * pose.scale;
    engine::Transform* camTransform = cam->transform();
    const engine::Vector3 p = camTransform->position();
    camTransform->SetPosition({pose.x, pose.y, p.z});
    camTransform->SetLocalRotationZ(pose.rotation);
    currentWidth_ = size.x;
    currentHeight_ = size.y;
    // Cleared before the queues are worked off, so that requests made from the added and removed
    // callbacks take effect at once and are not queued again. As removals come last, a processor
    // both added and removed during one pass ends up outside the chain.
    isProcessing_ = false;
    // Requests made during the pass, in request order: additions first, then removals.
    for (size_t i = 0; i < transformProcessorsToAdd_.size(); ++i) AddNow(transformProcessorsToAdd_[i]);
    transformProcessorsToAdd_.clear();
    for (size_t i = 0; i < transformProcessorsToRemove_.size(); ++i)
        RemoveNow(transformProcessorsToRemove_[i]);
    transformProcessorsToRemove_.clear();
}

}  // namespace game
