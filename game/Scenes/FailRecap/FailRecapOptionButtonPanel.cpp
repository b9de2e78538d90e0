/*
 * Shows the recap's two option buttons and plays the press on the wrong one. Initialize stores the
 * win and fail phases, Show fills the buttons from them, and the animation and reveal calls act on
 * the roles Show assigned. So Initialize comes first, then Show, then the rest.
 */
#include "game/Scenes/FailRecap/FailRecapOptionButtonPanel.h"

#include "game/Utils/CoroutineUtils.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace game {

void FailRecapOptionButtonPanel::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("animator", animator)("optionButtonL", optionButtonL)("optionButtonR", optionButtonR);
}

// Keeps the two pointers without owning them, so the phase infos must live as long as Show may be
// called. Either may be null, which gives that button no sprite. The object is switched off
// whatever the earlier state.
void FailRecapOptionButtonPanel::Initialize(const StagePhaseInfo* stageInfoWin,
                                            const StagePhaseInfo* stageInfoFail) {
    stageInfoWin_ = stageInfoWin;
    stageInfoFail_ = stageInfoFail;
    isShown_ = false;
    gameObject()->SetActive(false);
}

void FailRecapOptionButtonPanel::Show() {
    if (isShown_) return;
    isShown_ = true;
    gameObject()->SetActive(true);
    // The wrong option is always on the left, which the left-click trigger in
    // AnimateWrongButtonClick relies on.
    optionButtonWrong_ = optionButtonL;
    optionButtonCorrect_ = optionButtonR;
    if (optionButtonCorrect_)
        optionButtonCorrect_->Init(stageInfoWin_ ? stageInfoWin_->optionSprite.Get() : nullptr, nullptr,
                                   IOptionButtonWidget::ChoiceType::Correct);
    if (optionButtonWrong_)
        optionButtonWrong_->Init(stageInfoFail_ ? stageInfoFail_->optionSprite.Get() : nullptr, nullptr,
                                 IOptionButtonWidget::ChoiceType::Wrong);
}

void FailRecapOptionButtonPanel::Hide() {
    if (!isShown_) return;
    isShown_ = false;
    gameObject()->SetActive(false);
}

// Triggers the press, then after PRESS_ANIMATION_DURATION greys both buttons, with the focus on
// the wrong one, and runs the callback. If the panel is destroyed meanwhile, the callback is not
// run.
void FailRecapOptionButtonPanel::AnimateWrongButtonClick(std::function<void()> callback) {
    if (animator) animator->SetTrigger(ANIM_TRIG_CLICK_LEFT);
    engine::Ref<FailRecapOptionButtonPanel> self = this;
    CoroutineUtils::InvokeDelayed(this, PRESS_ANIMATION_DURATION, [self, callback = std::move(callback)] {
        if (!self) return;
        if (self->optionButtonWrong_) self->optionButtonWrong_->DisplayAsInactiveFocused();
        if (self->optionButtonCorrect_) self->optionButtonCorrect_->DisplayAsInactiveUnfocused();
        if (callback) callback();
    });
}

// Ignored while hidden, since the roles are assigned and the buttons filled in Show.
void FailRecapOptionButtonPanel::RevealButtonType() {
    if (isShown_ && optionButtonWrong_) optionButtonWrong_->DisplayAsWrong();
}

}  // namespace game
