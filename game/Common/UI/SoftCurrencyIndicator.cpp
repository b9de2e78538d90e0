/*
 * The counter keeps its own displayed amount, which may lag behind the model until
 * UpdateCcyAmountFromModel copies the balance over. This lets a screen grant money first and let
 * the number change later, through the scheduled refresh. Show and Hide share one fade tween and
 * stop the old one before starting another, so two fades never compete for the alpha.
 */
#include "game/Common/UI/SoftCurrencyIndicator.h"

#include <string>

#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "game/Utils/CoroutineUtils.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/UiTweens.h"

namespace game {

void SoftCurrencyIndicator::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("rootGroup", rootGroup)("lblAmount", lblAmount);
}

void SoftCurrencyIndicator::KillFade() {
    if (tweenShow_.IsActive()) tweenShow_.Kill();
    tweenShow_.Reset();
}

void SoftCurrencyIndicator::Show(bool instant) {
    if (isShown_) return;
    isShown_ = true;
    // Shows the last displayed amount, not the model's; a caller that wants the current balance
    // must refresh it separately.
    SetCcyAmount(visualCcyAmount_);
    KillFade();
    rootGroup->interactable = true;
    rootGroup->gameObject()->SetActive(true);
    if (instant) {
        rootGroup->alpha = 1;
        return;
    }
    rootGroup->alpha = 0;
    tweenShow_ = tween::DOFade(rootGroup.Get(), 1, FADE_DURATION).SetUpdate(true).SetLink(gameObject());
}

void SoftCurrencyIndicator::Hide(bool instant) {
    if (!isShown_) return;
    isShown_ = false;
    KillFade();
    rootGroup->interactable = false;
    if (instant) {
        rootGroup->gameObject()->SetActive(false);
        return;
    }
    // After a faded hide the object stays active at alpha 0 and is merely not interactable; the
    // instant path deactivates it instead.
    tweenShow_ = tween::DOFade(rootGroup.Get(), 0, FADE_DURATION).SetUpdate(true).SetLink(gameObject());
}

void SoftCurrencyIndicator::SetCcyAmount(int amount) {
    visualCcyAmount_ = amount;
    if (lblAmount) lblAmount->text = std::to_string(amount);
}

void SoftCurrencyIndicator::UpdateCcyAmountFromModel() {
    SetCcyAmount(ModelController::Instance().GameData().GetSoftCcy());
}

void SoftCurrencyIndicator::ScheduleCcyUpdateFromModel(float delay) {
    // A refresh due in 1.5 seconds that is scheduled again after 0.5 seconds with the same delay
    // runs once, 2 seconds after the first call.
    CoroutineUtils::StopCoroutineSafe(this, scheduledModelUpdate_);
    engine::Ref<SoftCurrencyIndicator> self = this;
    scheduledModelUpdate_ = CoroutineUtils::InvokeDelayedUnscaled(this, delay, [self] {
        if (self) self->UpdateCcyAmountFromModel();
    });
}

void SoftCurrencyIndicator::OnDestroy() {
    KillFade();
}

}  // namespace game
