/*
 * Moves the alpha of one image, at once through SetAlpha or over time through Animate, where the
 * fade methods end up. tweenAnim_ holds the running fade, and KillAnimation empties it before a
 * new fade or a snap. A cross fade is a chain: the fade-out's completion runs the middle action
 * and starts the fade-in, so killing the first half drops both.
 */
#include "game/Common/SceneTransitions/UiFadeScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"

namespace game {

float UiFadeScreen::Alpha() const {
    const ui::Image* image = imgFadeScreen.Get();
    return image ? image->color.a : 0.f;
}

bool UiFadeScreen::IsAnimating() const {
    return tweenAnim_.IsActive();
}

void UiFadeScreen::SetFaded(bool isFaded) {
    KillAnimation();
    SetAlpha(isFaded ? 1.f : 0.f);
}

void UiFadeScreen::AnimateFadeIn(Action completionAction) {
    AnimateFadeIn(defaultDuration, std::move(completionAction));
}

void UiFadeScreen::AnimateFadeIn(float duration, Action completionAction) {
    Animate(0.f, duration, std::move(completionAction));
}

void UiFadeScreen::AnimateFadeOut(Action completionAction) {
    AnimateFadeOut(defaultDuration, std::move(completionAction));
}

void UiFadeScreen::AnimateFadeOut(float duration, Action completionAction) {
    Animate(1.f, duration, std::move(completionAction));
}

void UiFadeScreen::AnimateCrossFade(Action midFadeAction) {
    AnimateCrossFade(defaultDuration, std::move(midFadeAction));
}

// The duration covers one half: 0.35 takes 0.7 s in all. Without an image the middle action runs
// before this call returns.
void UiFadeScreen::AnimateCrossFade(float halfDuration, Action midFadeAction) {
    engine::Ref<UiFadeScreen> self(this);
    AnimateFadeOut(halfDuration, [self, halfDuration, midFadeAction = std::move(midFadeAction)] {
        if (midFadeAction) midFadeAction();
        // The mid action may have torn the cover down (a scene reload).
        if (UiFadeScreen* screen = self.Get()) screen->AnimateFadeIn(halfDuration, nullptr);
    });
}

void UiFadeScreen::CancelAnimation() {
    KillAnimation();
    // Alpha is read after the kill, which leaves it where the fade stood: 0.7 snaps to 1 and 0.3
    // to 0. The clamp keeps an image alpha of 1.6 from rounding to 2.
    SetAlpha(std::nearbyint(std::clamp(Alpha(), 0.f, 1.f)));
}

void UiFadeScreen::Animate(float endAlpha, float duration, Action completionAction) {
    KillAnimation();
    ui::Image* image = imgFadeScreen.Get();
    if (!image) {
        // Without a cover there is nothing to wait for; callers chained on the end still go on.
        if (completionAction) completionAction();
        return;
    }
    // The duration is not scaled to the distance: going from 0.9 to 1 takes as long as from 0 to
    // 1, which keeps a fade in step with a caller that times it separately.
    tweenAnim_ = tween::DOFade(image, endAlpha, duration).SetUpdate(true).SetLink(gameObject());
    if (completionAction) tweenAnim_.OnComplete(std::move(completionAction));
}

void UiFadeScreen::SetAlpha(float alpha) {
    if (ui::Image* image = imgFadeScreen.Get()) image->color.a = alpha;
}

void UiFadeScreen::KillAnimation() {
    tweenAnim_.Kill(false);
    tweenAnim_ = {};
}

void UiFadeScreen::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("imgFadeScreen", imgFadeScreen)("defaultDuration", defaultDuration);
}

void UiFadeScreen::OnDestroy() {
    KillAnimation();
}

}  // namespace game
