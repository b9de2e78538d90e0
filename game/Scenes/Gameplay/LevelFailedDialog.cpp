/*
 * Asks for a time scale of zero from enable until disable or destroy, so its own delays run on
 * unscaled time. Awake starts the delay that raises OnComplete. Hide cancels that delay, triggers
 * the exit animation and destroys the game object 0.25 s later.
 */
#include "game/Scenes/Gameplay/LevelFailedDialog.h"

#include "game/Utils/CoroutineUtils.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"

namespace game {

void LevelFailedDialog::Serialize(engine::Fields& f) {
    BaseGameDialog::Serialize(f);
    f("animator", animator)("duration", duration);
}

void LevelFailedDialog::Awake() {
    engine::Ref<LevelFailedDialog> self = this;
    routineCompletionAction_ = CoroutineUtils::InvokeDelayedUnscaled(this, duration, [self] {
        if (self && self->OnComplete.Count() > 0) self->OnComplete.Invoke();
    });
}

void LevelFailedDialog::OnEnable() {
    if (!timeScaleHandle_) timeScaleHandle_ = TimeScaleManager::Instance().ObtainHandle(this);
    timeScaleHandle_->SetTimeScale(0.f);
}

void LevelFailedDialog::OnDisable() {
    FreeHandle();
}
void LevelFailedDialog::OnDestroy() {
    FreeHandle();
}

void LevelFailedDialog::FreeHandle() {
    // OnDisable and OnDestroy both come here, so the second call finds the pointer empty and
    // returns.
    if (!timeScaleHandle_) return;
    timeScaleHandle_->TryFreeHandle();
    timeScaleHandle_.reset();
}

void LevelFailedDialog::Hide() {
    if (isHiding_) return;
    isHiding_ = true;
    // Stopped first, so OnComplete cannot fire while the hide animation plays.
    CoroutineUtils::StopCoroutineSafe(this, routineCompletionAction_);
    routineCompletionAction_ = {};
    if (animator) animator->SetTrigger(ANIM_TRIG_HIDE);
    engine::Ref<engine::GameObject> go = gameObject();
    CoroutineUtils::InvokeDelayedUnscaled(this, ANIM_DURATION_HIDE, [go] {
        if (go) engine::Destroy(go.Get());
    });
}

}  // namespace game
