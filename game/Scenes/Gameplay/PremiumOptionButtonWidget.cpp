/*
 * Runs the premium variant of the option button, with an ad indicator and glow rays around the
 * picture. It follows the same course as the regular one: Awake records the authored size and
 * links the click, Init sets the content and pops it in, and the display methods hand over to
 * OptionButtonAnimations. They all share tweenButton_, so the newest state takes over from the
 * previous one.
 */
#include "game/Scenes/Gameplay/PremiumOptionButtonWidget.h"

#include "game/Scenes/Gameplay/OptionButtonAnimations.h"
#include "game/Utils/TweenUtils.h"
#include "platform/engine/Fields.h"
#include "platform/ui/RectTransform.h"

namespace game {

void PremiumOptionButtonWidget::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("canvasGroup", canvasGroup)("button", button)("imgIcon", imgIcon)("groupGlowRays", groupGlowRays);
    f("groupAdIndicator", groupAdIndicator)("tutorialHandLocation", tutorialHandLocation);
}

void PremiumOptionButtonWidget::Awake() {
    // Taken before the panel scales the button, as SetGeneralScale works from these values.
    if (auto* rt = ui::RectTransform::Of(gameObject())) origSize_ = rt->size();
    const engine::Vector3 s = transform()->localScale();
    origScale_ = {s.x, s.y};
    if (button) {
        engine::Ref<PremiumOptionButtonWidget> self = this;
        buttonClick_ = button->onClick.Subscribe([self] {
            // The reference is tested because the inner button's event may fire when the widget is
            // already gone.
            if (self) self->onClick_.Invoke();
        });
    }
}

void PremiumOptionButtonWidget::OnDestroy() {
    TweenUtils::KillSafe(tweenButton_);
}

void PremiumOptionButtonWidget::Init(ui::Sprite* icon, const StagePhaseInfo* stagePhase,
                                     ChoiceType choiceType) {
    stagePhase_ = stagePhase;
    choiceType_ = choiceType;
    if (imgIcon) imgIcon->sprite = icon;
    // Switched on again for each Init, since an earned ad or a lost choice turns it off.
    SetAdIndicatorVisible(true);
    OptionButtonAnimations::PopIn(tweenButton_, button ? button->transform() : nullptr, gameObject());
}

// The panel calls this with false once the ad is earned, just before it processes the choice.
void PremiumOptionButtonWidget::SetAdIndicatorVisible(bool isVisible) {
    if (groupAdIndicator) groupAdIndicator->SetActive(isVisible);
}

void PremiumOptionButtonWidget::SetGeneralScale(float scale, bool animate) {
    OptionButtonAnimations::SetGeneralScale(ui::RectTransform::Of(gameObject()), origSize_, origScale_, scale,
                                            animate, gameObject());
}

void PremiumOptionButtonWidget::DisplayAsHidden() {
    OptionButtonAnimations::Hide(tweenButton_, button ? button->transform() : nullptr, gameObject());
}

// The glow rays are left as they are here, so the chosen button keeps them.
void PremiumOptionButtonWidget::DisplayAsInactiveFocused() {
    OptionButtonAnimations::Focus(tweenButton_, button ? button->transform() : nullptr, canvasGroup.Get(),
                                  gameObject());
}

void PremiumOptionButtonWidget::DisplayAsInactiveUnfocused() {
    // Rays and indicator vanish at once instead of fading with the group, so just the picture is
    // left to shrink away.
    if (groupGlowRays) groupGlowRays->SetActive(false);
    SetAdIndicatorVisible(false);
    OptionButtonAnimations::Unfocus(tweenButton_, ui::RectTransform::Of(gameObject()),
                                    button ? button->transform() : nullptr, canvasGroup.Get(), gameObject());
}

}  // namespace game
