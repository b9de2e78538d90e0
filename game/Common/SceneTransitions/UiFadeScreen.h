#pragma once
// The full-screen cover of a scene: one image whose colour alpha runs from 0 (clear) to 1
// (opaque). Fades run on real time, so they go on while the game is paused, and die with the
// cover's object. At most one fade runs: every fade, SetFaded and CancelAnimation kill the running
// one first without completing it, so its completion never runs.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace game {

class UiFadeScreen : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "UiFadeScreen";
    static constexpr float DEFAULT_DURATION = 0.35f;

    using Action = std::function<void()>;

    engine::Ref<ui::Image> imgFadeScreen;
    // Duration of the fades that are not given one, in seconds.
    float defaultDuration = DEFAULT_DURATION;

    float DefaultDuration() const { return defaultDuration; }
    // The cover's alpha now; 0 without an image.
    float Alpha() const;
    bool IsAnimating() const;

    // Opaque (true) or clear (false) at once.
    void SetFaded(bool isFaded);
    // Reveal: alpha to 0 from where it is.
    void AnimateFadeIn(Action completionAction = nullptr);
    void AnimateFadeIn(float duration, Action completionAction);
    // Cover: alpha to 1 from where it is.
    void AnimateFadeOut(Action completionAction = nullptr);
    void AnimateFadeOut(float duration, Action completionAction);
    // Cover over halfDuration, run midFadeAction, then reveal over halfDuration.
    void AnimateCrossFade(Action midFadeAction = nullptr);
    void AnimateCrossFade(float halfDuration, Action midFadeAction);
    // Stops the running fade where it is and snaps to the nearer of clear and opaque (a tie
    // rounds to even: 0.5 gives clear).
    void CancelAnimation();

    void Serialize(engine::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    void Animate(float endAlpha, float duration, Action completionAction);
    void SetAlpha(float alpha);
    void KillAnimation();

    tween::Tween tweenAnim_;
};

}  // namespace game
