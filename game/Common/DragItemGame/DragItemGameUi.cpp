/*
 * Turns puzzle events into animator triggers, sounds, haptics and effects, and reports back
 * through callbacks. Start prepares the hint button and hides Continue, which comes back only in
 * IndicateLevelCompleted. The scene references are tested before use, so a screen lacking one of
 * them skips that piece of feedback. The hint button keeps its own shown flag, which decides
 * whether Show, Hide and AnimatePulse fire a trigger.
 */
#include "game/Common/DragItemGame/DragItemGameUi.h"

#include "game/Common/AudioManager.h"
#include "game/Common/DragItemGame/DragItemGameTutorEffects.h"
#include "game/Common/DragItemGame/DropOutcomeLine.h"
#include "game/Common/GameVibrations.h"
#include "game/Utils/CoroutineUtils.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"

namespace game {

void DragItemGameUi::HintButtonLayout::Serialize(engine::Fields& f) {
    f("button", button);
    f("adIndicator", adIndicator);
    f("animator", animator);
}

void DragItemGameUi::HintButtonLayout::Init() {
    // The handler captures this, so the layout must stay at the same address while the
    // subscription lives.
    if (button) click_ = button->onClick.Subscribe([this] { onClick.Invoke(); });
}

void DragItemGameUi::HintButtonLayout::Show() {
    // Only a real change of state fires a trigger, so repeated calls do not restart the animation.
    if (isShown_) return;
    isShown_ = true;
    if (animator) animator->SetTrigger("PulseMedium");
}

void DragItemGameUi::HintButtonLayout::Hide() {
    if (!isShown_) return;
    isShown_ = false;
    if (animator) animator->SetTrigger("Exit");
}

void DragItemGameUi::HintButtonLayout::AnimatePulse() {
    // Uses the same trigger as Show, but leaves a hidden button hidden.
    if (isShown_ && animator) animator->SetTrigger("PulseMedium");
}

void DragItemGameUi::HintButtonLayout::SetAdIndicatorVisible(bool visible) {
    if (adIndicator) adIndicator->gameObject()->SetActive(visible);
}

void DragItemGameUi::HintButtonLayout::SetAccentArrowsVisible(bool visible) {
    if (animator) animator->SetTrigger(visible ? "AccentArrowsOn" : "AccentArrowsOff");
}

void DragItemGameUi::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("vfxHost", vfxHost);
    f("vfxCorrectPlacement", vfxCorrectPlacement);
    f("vfxConfetti", vfxConfetti);
    f("lblTask", lblTask);
    f("btnContinue", btnContinue);
    f("tutorEffects", tutorEffects);
    f("dropOutcome", dropOutcome);
    f("animator", animator);
    f("hintButton", hintButton);
}

void DragItemGameUi::Start() {
    // Needs the deserialized button reference; before this call, clicks are not forwarded to
    // onClick.
    hintButton.Init();
    if (btnContinue) btnContinue->gameObject()->SetActive(false);
}

void DragItemGameUi::SetTrigger(const char* name) {
    if (animator) animator->SetTrigger(name);
}

void DragItemGameUi::SetLevelTask(const std::string& taskText) {
    if (lblTask) lblTask->text = taskText;
}

void DragItemGameUi::AnimateShow() {
    if (auto* audio = AudioManager::instance()) audio->PlayPopupAppear();
    SetTrigger("Show");
}

bool DragItemGameUi::AnimateHide(std::function<void()> completionActon) {
    if (auto* audio = AudioManager::instance()) audio->PlayPopupAppear();
    SetTrigger("Hide");
    // The action runs 0.25 s after the trigger. On false it will not run at all, so the caller has
    // to complete the hide itself.
    return static_cast<bool>(
        CoroutineUtils::InvokeDelayedUnscaled(this, HIDE_COMPLETION_DELAY, [completionActon] {
            if (completionActon) completionActon();
        }));
}

void DragItemGameUi::IndicateWrongAction(engine::Vector3) {
    SetTrigger("WrongAction");
    GameVibrations::Instance().PlayHaptic(GameVibrations::PresetType::LightImpact);
    if (auto* audio = AudioManager::instance()) audio->PlayUiWrongSubtle();
}

void DragItemGameUi::CreateEffect(SpineUiEffect* prefab, engine::Vector3 position) {
    if (!prefab || !vfxHost) return;
    engine::GameObject* fx = engine::Instantiate(prefab->gameObject(), vfxHost.Get(), false);
    // The position is in world space and is set after parenting, so it does not depend on where
    // vfxHost lies.
    fx->transform()->SetPosition(position);
    fx->transform()->SetRotationZ(0);
}

void DragItemGameUi::IndicateCorrectAction(engine::Vector3 position) {
    SetTrigger("CorrectAction");
    CreateEffect(vfxCorrectPlacement.Get(), position);
    GameVibrations::Instance().PlayHaptic(GameVibrations::PresetType::MediumImpact);
}

void DragItemGameUi::IndicateLevelCompleted(std::function<void()> onCompletionAction) {
    SetTrigger("CorrectAction");
    if (vfxHost) {
        // The rectangle is in the host's local space. With x = -200 and width = 400 the centre is
        // at 0, wherever the pivot is, and TransformPoint turns it into the world position
        // CreateEffect expects.
        const engine::Rect r = vfxHost->rect();
        CreateEffect(vfxConfetti.Get(), vfxHost->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0}));
    }
    GameVibrations::Instance().PlayHaptic(GameVibrations::PresetType::HeavyImpact);
    if (auto* audio = AudioManager::instance()) audio->PlayTaskCompleted();
    // The completion action is reached only through the Continue button, so without one it is not
    // called.
    if (!btnContinue) return;
    btnContinue->gameObject()->SetActive(true);
    btnContinue->interactable = true;
    engine::Ref<ui::Button> button = btnContinue.Get();
    // Every call adds another listener and none is removed here, so this is meant to be called
    // once per screen.
    btnContinue->onClick.AddListener([button, onCompletionAction] {
        // Disabled before the action runs, so a second quick press cannot complete the puzzle
        // twice.
        if (button) button->interactable = false;
        if (auto* audio = AudioManager::instance()) audio->PlayUiClick();
        if (onCompletionAction) onCompletionAction();
    });
}

}  // namespace game
