/*
 * Offsets the camera pose by an eased amount that depends on whether the banner is shown.
 * Safe-area messages and joining or leaving the controller restart the easing toward the current
 * target, and the controller's calls to ProcessCamTransform add the present value to the pose.
 * Subscription and registration follow the enabled state.
 */
#include "game/WorldCamera/BannerCameraShiftProcessor.h"

#include "game/Core/Messenger/Messenger.h"
#include "game/Services/Ads/GameAds.h"
#include "platform/engine/Fields.h"
#include "platform/tween/Tweens.h"

namespace game {

void BannerCameraShiftProcessor::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("camShift", camShift);
}

void BannerCameraShiftProcessor::OnEnable() {
    if (WorldCameraController* c = GetComponent<WorldCameraController>()) c->AddCamTransformProcessor(this);
    // The flag pairs each subscription with one removal, whether OnDisable or OnDestroy gets there
    // first.
    if (!subscribed_) Messenger::Subscribe<ScreenSafeAreaChangedMessage>(this);
    subscribed_ = true;
}

void BannerCameraShiftProcessor::OnDisable() {
    if (WorldCameraController* c = GetComponent<WorldCameraController>())
        c->RemoveCamTransformProcessor(this);
    if (subscribed_) Messenger::Unsubscribe<ScreenSafeAreaChangedMessage>(this);
    subscribed_ = false;
}

void BannerCameraShiftProcessor::OnDestroy() {
    // The tween's callbacks capture this object directly, so it must not run on after destruction.
    camShiftTween_.Kill();
    if (subscribed_) Messenger::Unsubscribe<ScreenSafeAreaChangedMessage>(this);
    subscribed_ = false;
}

CamTransform BannerCameraShiftProcessor::ProcessCamTransform(CamTransform camTransform, float camWidth,
                                                             float camHeight) {
    // A shift of 0.1 with a visible width of 20 moves the camera 2 units. The offset follows the
    // world axes, whatever the pose's rotation.
    camTransform.x += currentCamShift_.x * camWidth;
    camTransform.y += currentCamShift_.y * camHeight;
    return camTransform;
}

void BannerCameraShiftProcessor::RecalculateCameraShift() {
    const engine::Vector2 target = GameAds::Instance().IsBannerShown() ? camShift : engine::Vector2{};
    // The old tween is killed first, or two would write the same field. The new one starts from
    // the current shift, so a banner hidden halfway through turns back without a jump.
    camShiftTween_.Kill();
    camShiftTween_ = tween::To([this] { return currentCamShift_; },
                               [this](engine::Vector2 v) { currentCamShift_ = v; }, target, 0.5f)
                         .SetEase(tween::Ease::InOutQuad)
                         .SetUpdate(true)
                         .SetLink(gameObject());
}

}  // namespace game
