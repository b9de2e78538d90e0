/*
 * Builds the scale, size and fade tweens of an option button. PopIn, Hide, Focus and Unfocus take
 * over the caller's `running` handle and store their own tween there, so a new state replaces the
 * old one instead of competing with it. SetGeneralScale keeps no handle and works on the root,
 * apart from the popping part. Null targets are skipped.
 */
#include "game/Scenes/Gameplay/OptionButtonAnimations.h"

#include "game/Utils/TweenUtils.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

void OptionButtonAnimations::PopIn(tween::Tween& running, engine::Transform* pop, engine::GameObject* link) {
    // Done before the null check, so an earlier tween stops even when there is nothing to pop.
    TweenUtils::KillSafe(running);
    if (!pop) return;
    pop->SetLocalScale({0, 0, 0});
    running =
        tween::DOScale(pop, 1.f, POP_DURATION).SetEase(tween::Ease::OutBack).SetUpdate(true).SetLink(link);
}

void OptionButtonAnimations::SetGeneralScale(ui::RectTransform* root, engine::Vector2 origSize,
                                             engine::Vector2 origScale, float scale, bool animate,
                                             engine::GameObject* link) {
    if (!root) return;
    // Computed from the authored values, not the current ones, so calls don't compound: a width of
    // 200 at 0.75 gives 150, and a later call with 1 gives 200 again.
    const engine::Vector2 size{origSize.x * scale, origSize.y * scale};
    const engine::Vector3 localScale{origScale.x * scale, origScale.y * scale, 1};
    if (!animate) {
        root->SetSizeDelta(size);
        root->SetLocalScale(localScale);
        return;
    }
    tween::NewSequence()
        .Append(tween::DOSizeDelta(root, size, SCALE_DURATION))
        .Join(tween::DOScale(root, localScale, SCALE_DURATION))
        .SetUpdate(true)
        .SetLink(link);
}

void OptionButtonAnimations::Hide(tween::Tween& running, engine::Transform* pop, engine::GameObject* link) {
    TweenUtils::KillSafe(running);
    if (!pop) return;
    running = tween::DOScale(pop, 0.f, HIDE_DURATION).SetUpdate(true).SetLink(link);
}

void OptionButtonAnimations::Focus(tween::Tween& running, engine::Transform* pop, ui::CanvasGroup* group,
                                   engine::GameObject* link) {
    // Finished rather than killed, so a pop-in still under way doesn't leave its half-way state
    // behind.
    TweenUtils::CompleteSafe(running, true);
    if (pop) {
        pop->SetLocalScale({FOCUS_SCALE, FOCUS_SCALE, FOCUS_SCALE});
        running = tween::DOScale(pop, 1.f, FOCUS_DURATION).SetUpdate(true).SetLink(link);
    }
    if (group) group->interactable = false;
}

void OptionButtonAnimations::Unfocus(tween::Tween& running, ui::RectTransform* root, engine::Transform* pop,
                                     ui::CanvasGroup* group, engine::GameObject* link) {
    TweenUtils::CompleteSafe(running, true);
    auto seq = tween::NewSequence();
    // Inserting at 0 runs the parts together; the fade ends at 0.25 s, before the shrink at 0.35
    // s.
    if (root) seq.Insert(0, tween::DOSizeDelta(root, {0, 0}, UNFOCUS_DURATION).SetEase(tween::Ease::OutBack));
    if (pop) seq.Insert(0, tween::DOScale(pop, 0.f, UNFOCUS_DURATION).SetEase(tween::Ease::OutBack));
    if (group) seq.Insert(0, tween::DOFade(group, 0.f, UNFOCUS_FADE_DURATION));
    running = seq.SetUpdate(true).SetLink(link);
    // Takes effect at once, without waiting for the fade.
    if (group) group->interactable = false;
}

}  // namespace game
