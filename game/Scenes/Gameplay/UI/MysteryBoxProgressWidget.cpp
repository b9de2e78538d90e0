/*
 * Draws a progress value as a fill amount and a whole-number label. SetProgress stops a running
 * tween, stores the clamped target at once, then either draws it directly or lets a new tween feed
 * Display with the values in between. Progress() therefore reports the target even while the bar
 * is still moving.
 */
#include "game/Scenes/Gameplay/UI/MysteryBoxProgressWidget.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
float Clamped(float progress) {
    // Not-a-number is caught first because the comparisons inside clamp would let it through
    // unchanged.
    return std::isnan(progress) ? 1.f : std::clamp(progress, 0.f, 1.f);
}
int Percent(float progress) {
    if (std::isnan(progress)) return 100;
    // Clamping comes before the cast, as converting a float beyond int's range is undefined. For
    // example, 0.125 gives 12.5 and shows 12, while 0.375 gives 37.5 and shows 38.
    return static_cast<int>(std::clamp(std::nearbyint(progress * 100.f), 0.f, 100.f));
}
}  // namespace

void MysteryBoxProgressWidget::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("lblPercentage", lblPercentage)("imgProgressFill", imgProgressFill);
}

std::string MysteryBoxProgressWidget::PreparePercentageString(float progress) {
    return std::to_string(Percent(progress));
}

void MysteryBoxProgressWidget::Show(float initialProgress) {
    if (isShown_) return;
    isShown_ = true;
    gameObject()->SetActive(true);
    SetProgress(initialProgress, false);
}

void MysteryBoxProgressWidget::Hide() {
    if (!isShown_) return;
    isShown_ = false;
    gameObject()->SetActive(false);
}

void MysteryBoxProgressWidget::SetProgress(float progress, bool animate) {
    if (tweenProgressAnimation_.IsActive()) tweenProgressAnimation_.Kill();
    progress = Clamped(progress);
    if (!animate) {
        progress_ = progress;
        Display(progress);
        return;
    }
    // The start is the last target, not the drawn value: a call made during a run from 0.2 to 0.6
    // starts at 0.6.
    const float start = progress_;
    progress_ = progress;
    engine::Ref<MysteryBoxProgressWidget> self = this;
    tweenProgressAnimation_ = tween::Value(start, progress, PROGRESS_ANIMATION_DURATION,
                                           [self](float v) {
                                               if (self) self->Display(v);
                                           })
                                  .SetUpdate(true)
                                  .SetLink(gameObject());
}

void MysteryBoxProgressWidget::Display(float progress) {
    const int percent = Percent(progress);
    if (lblPercentage && percent != shownPercent_) {
        shownPercent_ = percent;
        lblPercentage->text = std::to_string(percent);
    }
    if (imgProgressFill) imgProgressFill->fillAmount = progress;
}

void MysteryBoxProgressWidget::OnDestroy() {
    if (tweenProgressAnimation_.IsActive()) tweenProgressAnimation_.Kill();
}

}  // namespace game
