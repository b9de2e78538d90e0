#include "game/WorldCamera/WorldCameraController.h"

#include <algorithm>

#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace game {

WorldCameraController::Statics& WorldCameraController::State() {
    return engine::Runtime::Current()->GetService<Statics>();
}

WorldCameraController* WorldCameraController::Instance() { return State().instance.Get(); }

void WorldCameraController::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("camera", camera)("minWidth", minWidth)("minHeight", minHeight)("applyTransform", applyTransform);
}

void WorldCameraController::Awake() {
    if (State().instance && State().instance.Get() != this)
        throw engine::InvalidOperationException("Only one instance of WorldCameraController is allowed per scene.");
    State().instance = this;
}

void WorldCameraController::OnDestroy() {
    if (State().instance.Get() == this) State().instance = nullptr;
}

void WorldCameraController::AddCamTransformProcessor(ICamTransformProcessor* processor) {
    if (!processor) return;
    if (isProcessing_) {
        transformProcessorsToAdd_.push_back(processor);
        return;
    }
    transformProcessors_.push_back(processor);
    std::stable_sort(transformProcessors_.begin(), transformProcessors_.end(),
                     [](auto* a, auto* b) { return a->GetOrder() < b->GetOrder(); });
    processor->OnAddedToController(*this);
}

void WorldCameraController::RemoveCamTransformProcessor(ICamTransformProcessor* processor) {
    if (!processor) return;
    if (isProcessing_) {
        transformProcessorsToRemove_.push_back(processor);
        return;
    }
    auto it = std::find(transformProcessors_.begin(), transformProcessors_.end(), processor);
    if (it == transformProcessors_.end()) return;
    transformProcessors_.erase(it);
    processor->OnRemovedFromController(*this);
}

void WorldCameraController::LateUpdate() {
    engine::Camera* cam = camera.Get();
    if (!cam) return;
    isProcessing_ = true;
    const float r = minWidth / minHeight;
    const float a = cam->aspect();
    float width = minWidth, height = minHeight;
    if (r < a)
        width = minWidth * a / r;
    else
        height = minHeight * r / a;
    CamTransform pose = CamTransform::FromTransform(applyTransform ? *transform() : *cam->transform());
    for (ICamTransformProcessor* p : transformProcessors_) pose = p->ProcessCamTransform(pose, width, height);
    cam->orthographicSize = height * 0.5f * pose.scale;
    const engine::Vector3 old = cam->transform()->position();
    cam->transform()->SetPosition({pose.x, pose.y, old.z});
    cam->transform()->SetLocalRotationZ(pose.rotation);
    currentWidth_ = width;
    currentHeight_ = height;
    isProcessing_ = false;
    auto toAdd = std::move(transformProcessorsToAdd_);
    transformProcessorsToAdd_.clear();
    for (auto* p : toAdd) AddCamTransformProcessor(p);
    auto toRemove = std::move(transformProcessorsToRemove_);
    transformProcessorsToRemove_.clear();
    for (auto* p : toRemove) RemoveCamTransformProcessor(p);
}

}  // namespace game
