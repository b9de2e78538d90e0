/*
 * Both click handlers feed one shared method, each passing its own button and option type, and the
 * private flags carry the state of the attempt between Reset calls.
 */
#pragma once
// The development runner's bare chooser: the first button is the stage's first win, the second
// its fail (hidden without one); one click per attempt.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Fields;
}
namespace ui {
class Button;
class Image;
class Sprite;
}  // namespace ui

namespace game {

class SimpleOptionController : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "SimpleOptionController";

    // OptionRewarded counts as correct whatever option1IsCorrect_ says; the two click handlers
    // here do not pass it.
    enum class SimpleOptionType { Option1 = 0, Option2 = 1, OptionRewarded = 2 };

    struct SimpleOptionButton {
        engine::Ref<ui::Button> btn;
        engine::Ref<ui::Image> resultIcon;
        engine::Ref<ui::Image> answerIcon;
        void SetToInitialState(ui::Sprite* sprite);
        void SetHidden();
        void Serialize(engine::Fields& f);
    };

    // Set in Awake and cleared in OnDestroy, so it is null before the first controller wakes.
    static SimpleOptionController* instance;

    SimpleOptionButton button1;
    SimpleOptionButton button2;
    engine::Ref<ui::Sprite> trueSprite;
    engine::Ref<ui::Sprite> falseSprite;

    // Needs SimpleGameManager::instance to be set, since the stage is read through it. Call it
    // before each new attempt to accept clicks again.
    void Reset();
    void OnOptBtn1Click() { ProcessButtonClick(button1, SimpleOptionType::Option1); }
    void OnOptBtn2Click() { ProcessButtonClick(button2, SimpleOptionType::Option2); }
    void ProcessButtonClick(SimpleOptionButton& button, SimpleOptionType optionType);
    bool IsOptionSelected() const { return isOptionSelected_; }

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool isOptionSelected_ = false;
    bool option1IsCorrect_ = true;
};

}  // namespace game
