/*
 * Blends the camera position toward a followed object by a weight that rises while following and
 * falls afterwards. The gameplay camera events only set the object and the flag; the weight and
 * the last known position advance in ProcessCamTransform, which therefore has to run once per
 * frame for the timing to hold. Disabling drops the handlers and all follow progress.
 */
#include "game/WorldCamera/CameraFollowProcessor.h"

#include <algorithm>

#include "game/Events/GameplayEvents.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

void CameraFollowProcessor::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("blendDuration", blendDuration);
}

void CameraFollowProcessor::OnEnable() {
    controller_ = GetComponent<WorldCameraController>();
    if (WorldCameraController* c = controller_.Get()) c->AddCamTransformProcessor(this);
    CameraEvents& events = GameplayEvents::Instance().cameraEvents;
    // The handlers live in a shared events object, so they hold a checked reference rather than a
    // bare pointer to this component.
    engine::Ref<CameraFollowProcessor> self(this);
    events.OnStartFollow = [self](const CameraFollowData& data) {
        if (self) self->StartFollow(data);
    };
    events.OnStopFollow = [self](const CameraFollowData& data) {
        if (self) self->StopFollow(data);
    };
}

void CameraFollowProcessor::OnDisable() {
    if (WorldCameraController* c = controller_.Get()) c->RemoveCamTransformProcessor(this);
    // The controller found in OnEnable is the one left here; the reference is dropped so the next
    // enable looks it up again.
    controller_.Reset();
    GameplayEvents::Instance().cameraEvents.Reset();
    followed_.Reset();
    following_ = false;
    weight_ = 0;
}

void CameraFollowProcessor::StartFollow(const CameraFollowData& data) {
    followed_ = data.followedObject.Get();
    // A start event without an object counts as not following, so the weight falls instead of
    // rising.
    following_ = static_cast<bool>(followed_);
}

void CameraFollowProcessor::StopFollow(const CameraFollowData& data) {
    // A clip ending on one object does not stop a later clip's follow of another.
    if (data.followedObject.Get() && followed_ && data.followedObject.Get() != followed_.Get()) return;
    // The object is kept, so while the camera eases away it still blends from the object's moving
    // position.
    following_ = false;
}

CamTransform CameraFollowProcessor::ProcessCamTransform(CamTransform camTransform, float, float) {
    if (engine::Transform* t = followed_.Get()) {
        const engine::Vector3 p = t->position();
        target_ = {p.x, p.y};
    } else {
        // Once the object is gone, target_ keeps its last position and the camera eases back from
        // there.
        following_ = false;
    }
    // At 0.1 seconds a frame and a blend of 0.5, each step is 0.2 and the ease takes five frames.
    // A duration of zero or less switches in one step and avoids the division.
    const float step = blendDuration > 0 ? engine::Time::deltaTime() / blendDuration : 1.f;
    weight_ = std::clamp(weight_ + (following_ ? step : -step), 0.f, 1.f);
    if (weight_ <= 0) return camTransform;
    // Smoothstep, so the camera neither jerks into nor out of the follow.
    const float w = weight_ * weight_ * (3 - 2 * weight_);
    // A weight of 0.25 gives w = 0.15625, so a camera at 0 with its target at 10 moves to 1.5625.
    // Rotation and scale pass through unchanged.
    camTransform.x += (target_.x - camTransform.x) * w;
    camTransform.y += (target_.y - camTransform.y) * w;
    return camTransform;
}

}  // namespace game
