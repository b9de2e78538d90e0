/*
 * Runs the choice for the runner's current stage. Reset fills the buttons from that stage and
 * opens the choice; a click goes through ProcessButtonClick, which closes it, shows a result icon
 * on the clicked button and moves the runner to its success or fail scene. Awake must have run
 * before a click can have an effect, as it adds the listeners.
 */
#include "game/Scenes/LevelEditor/SimpleOptionController.h"

#include "game/Scenes/LevelEditor/SimpleGameManager.h"
#include "game/Timeline/LevelStageInfo.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

SimpleOptionController* SimpleOptionController::instance = nullptr;

void SimpleOptionController::SimpleOptionButton::Serialize(engine::Fields& f) {
    f("btn", btn)("resultIcon", resultIcon)("answerIcon", answerIcon);
}

void SimpleOptionController::SimpleOptionButton::SetToInitialState(ui::Sprite* sprite) {
    if (btn) btn->gameObject()->SetActive(true);
    // A null sprite is assigned too, so the icon of the stage before does not stay on the button.
    if (answerIcon) answerIcon->sprite = sprite;
    if (resultIcon) resultIcon->gameObject()->SetActive(false);
}

void SimpleOptionController::SimpleOptionButton::SetHidden() {
    if (btn) btn->gameObject()->SetActive(false);
}

void SimpleOptionController::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("button1", button1)("button2", button2)("trueSprite", trueSprite)("falseSprite", falseSprite);
}

void SimpleOptionController::Awake() {
    instance = this;
    // The listeners hold this Ref and test it on every click, so a click after the controller is
    // gone does nothing.
    engine::Ref<SimpleOptionController> self(this);
    if (button1.btn)
        button1.btn->onClick.AddListener([self] {
            if (self) self->OnOptBtn1Click();
        });
    if (button2.btn)
        button2.btn->onClick.AddListener([self] {
            if (self) self->OnOptBtn2Click();
        });
}

void SimpleOptionController::OnDestroy() {
    // If a second controller's Awake has already taken over the pointer, destroying the older one
    // leaves the newer in place.
    if (instance == this) instance = nullptr;
}

void SimpleOptionController::Reset() {
    const LevelStageInfo& stage = SimpleGameManager::instance->GetCurrentStageInfo();
    // A stage without win phases gets a null sprite, but the button is still shown and still
    // counts as the right answer.
    button1.SetToInitialState(stage.winPhases.empty() ? nullptr
                                                      : stage.winPhases.front()->optionSprite.Get());
    if (stage.failPhase)
        button2.SetToInitialState(stage.failPhase->optionSprite.Get());
    else
        button2.SetHidden();
    isOptionSelected_ = false;
    option1IsCorrect_ = true;
}

void SimpleOptionController::ProcessButtonClick(SimpleOptionButton& button, SimpleOptionType optionType) {
    if (isOptionSelected_) return;
    // Stays set until the next Reset, so a second click on either button cannot start another
    // scene change.
    isOptionSelected_ = true;
    bool correct = false;
    switch (optionType) {
        case SimpleOptionType::Option1:
            correct = option1IsCorrect_;
            break;
        case SimpleOptionType::Option2:
            // With option1IsCorrect_ true, as Reset leaves it, Option1 comes out correct and
            // Option2 wrong.
            correct = !option1IsCorrect_;
            break;
        case SimpleOptionType::OptionRewarded:
            correct = true;
            break;
        default:
            throw engine::ArgumentOutOfRangeException("optionType");
    }
    if (button.resultIcon) {
        button.resultIcon->gameObject()->SetActive(true);
        button.resultIcon->sprite = correct ? trueSprite : falseSprite;
    }
    if (correct)
        SimpleGameManager::instance->GoSuccessScene();
    else
        SimpleGameManager::instance->GoFailScene();
}

}  // namespace game
