/*
 * Drives the look of one regular option button and passes its taps on. Awake records the authored
 * size and scale and links the inner button's click to onClick_; Init then sets the content,
 * resets the visuals and pops the button in. The DisplayAs methods move it to its later states.
 * The button's own motion and the mark use separate tween handles, so a mark can appear without
 * stopping the shrink or focus tween.
 */
#include "game/Scenes/Gameplay/OptionButtonWidget.h"

#include "game/Scenes/Gameplay/OptionButtonAnimations.h"
#include "game/Utils/TweenUtils.h"
#include "platform/engine/Fields.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"

namespace game {

const char* ToString(IOptionButtonWidget::ChoiceType type) {
    switch (type) {
        case IOptionButtonWidget::ChoiceType::Correct:
            return "Correct";
        case IOptionButtonWidget::ChoiceType::Wrong:
            return "Wrong";
        case IOptionButtonWidget::ChoiceType::FakePremium:
            return "FakePremium";
        case IOptionButtonWidget::ChoiceType::RegularPremium:
            return "RegularPremium";
    }
    // Reached by a value that matches none of the cases.
    return "?";
}

void OptionButtonWidget::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("canvasGroup", canvasGroup)("button", button)("imgIcon", imgIcon);
    f("imgFrameRegular", imgFrameRegular)("imgFrameCorrect", imgFrameCorrect)("imgFrameWrong", imgFrameWrong);
    f("imgIndicatorCorrect", imgIndicatorCorrect)("imgIndicatorWrong", imgIndicatorWrong);
    f("tutorialHandLocation", tutorialHandLocation);
}

void OptionButtonWidget::Awake() {
    // Must be read before a scale or animation touches the root: SetGeneralScale multiplies these
    // values, so a shrunken size taken here would become the new full size.
    if (auto* rt = ui::RectTransform::Of(gameObject())) origSize_ = rt->size();
    const engine::Vector3 s = transform()->localScale();
    origScale_ = {s.x, s.y};
    if (button) {
        engine::Ref<OptionButtonWidget> self = this;
        // Relays the tap to the widget's own event, so listeners need just the interface and not
        // the inner button.
        buttonClick_ = button->onClick.Subscribe([self] {
            if (self) self->onClick_.Invoke();
        });
    }
}

void OptionButtonWidget::OnDestroy() {
    // Both handles are stopped so that no tween goes on writing to images and transforms that are
    // being destroyed.
    TweenUtils::KillSafe(tweenIndicator_);
    TweenUtils::KillSafe(tweenButton_);
}

// Switches the whole object on or off, so children of the image follow it. Null images are
// accepted, which lets callers pass optional fields unchecked.
static void SetShown(ui::Image* image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

static void ResetScale(ui::Image* image) {
    if (image) image->transform()->SetLocalScale({1, 1, 1});
}

void OptionButtonWidget::Init(ui::Sprite* iconSprite, const StagePhaseInfo* stagePhase,
                              ChoiceType choiceType) {
    // Old tweens go first; one still running would overwrite the values reset below.
    TweenUtils::KillSafe(tweenIndicator_);
    TweenUtils::KillSafe(tweenButton_);
    stagePhase_ = stagePhase;
    choiceType_ = choiceType;
    if (imgIcon) imgIcon->sprite = iconSprite;
    SetShown(imgFrameRegular.Get(), true);
    SetShown(imgFrameCorrect.Get(), false);
    SetShown(imgFrameWrong.Get(), false);
    SetShown(imgIndicatorCorrect.Get(), false);
    SetShown(imgIndicatorWrong.Get(), false);
    if (canvasGroup) {
        // Undoes what Unfocus and Focus leave behind: a faded group that takes no input.
        canvasGroup->alpha = 1;
        canvasGroup->interactable = true;
    }
    // A mark starts at scale 1.3, so one whose tween was killed above could otherwise keep an
    // enlarged scale.
    for (ui::Image* image : {imgIcon.Get(), imgFrameRegular.Get(), imgFrameCorrect.Get(), imgFrameWrong.Get(),
                             imgIndicatorCorrect.Get(), imgIndicatorWrong.Get()})
        ResetScale(image);
    OptionButtonAnimations::PopIn(tweenButton_, button ? button->transform() : nullptr, gameObject());
}

void OptionButtonWidget::SimulateClick() {
    // Goes through the inner button's event, so it takes the same relay to onClick_ as a real tap.
    if (button) button->onClick.Invoke();
}

void OptionButtonWidget::SetGeneralScale(float scale, bool animate) {
    OptionButtonAnimations::SetGeneralScale(ui::RectTransform::Of(gameObject()), origSize_, origScale_, scale,
                                            animate, gameObject());
}

void OptionButtonWidget::DisplayAsCorrect() {
    DisplayMark(imgFrameCorrect.Get(), imgIndicatorCorrect.Get());
}

void OptionButtonWidget::DisplayAsWrong() {
    DisplayMark(imgFrameWrong.Get(), imgIndicatorWrong.Get());
}

void OptionButtonWidget::DisplayMark(ui::Image* frame, ui::Image* mark) {
    SetShown(imgFrameRegular.Get(), false);
    SetShown(frame, true);
    // The frame has already been swapped, so a button without a mark image still shows its result.
    if (!mark) return;
    SetShown(mark, true);
    // The tweens below run from the current values, so the start state has to be written first:
    // invisible and 1.3 times the size.
    mark->color = engine::Color(1, 1, 1, 0);
    mark->transform()->SetLocalScale({MARK_SCALE_FROM, MARK_SCALE_FROM, MARK_SCALE_FROM});
    TweenUtils::CompleteSafe(tweenIndicator_, true);
    // The mark is fully visible after 0.2 s while its scale settles until 0.35 s. OutBack
    // overshoots, so it dips a little below 1 before it comes to rest.
    tweenIndicator_ =
        tween::NewSequence()
            .Insert(0, tween::DOFade(mark, 1.f, MARK_FADE_DURATION))
            .Insert(0,
                    tween::DOScale(mark->transform(), 1.f, MARK_SCALE_DURATION).SetEase(tween::Ease::OutBack))
            .SetUpdate(true)
            .SetLink(gameObject());
}

// Shrinks the inner button only; the root keeps its size, so the row doesn't close up while it
// hides.
void OptionButtonWidget::DisplayAsHidden() {
    OptionButtonAnimations::Hide(tweenButton_, button ? button->transform() : nullptr, gameObject());
}

void OptionButtonWidget::DisplayAsInactiveFocused() {
    OptionButtonAnimations::Focus(tweenButton_, button ? button->transform() : nullptr, canvasGroup.Get(),
                                  gameObject());
}

// Besides shrinking and fading the button, this collapses the root to zero size, so the layout can
// close up around the chosen one.
void OptionButtonWidget::DisplayAsInactiveUnfocused() {
    OptionButtonAnimations::Unfocus(tweenButton_, ui::RectTransform::Of(gameObject()),
                                    button ? button->transform() : nullptr, canvasGroup.Get(), gameObject());
}

}  // namespace game
