#pragma once
// The two picture buttons of the replayed choice: the fail's picture on the left (the wrong one),
// the win's on the right. Nobody taps them; the panel plays the tap on the left one itself.
#include <functional>

#include "game/Scenes/Gameplay/OptionButtonWidget.h"
#include "game/Timeline/StagePhaseInfo.h"
#include "platform/animator/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace game {

class FailRecapOptionButtonPanel : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "FailRecapOptionButtonPanel";
    static constexpr float PRESS_ANIMATION_DURATION = 1.5f;
    static constexpr const char* ANIM_TRIG_CLICK_LEFT = "ClickLeft";

    engine::Ref<animator::Animator> animator;
    engine::Ref<OptionButtonWidget> optionButtonL;
    engine::Ref<OptionButtonWidget> optionButtonR;

    void Initialize(const StagePhaseInfo* stageInfoWin, const StagePhaseInfo* stageInfoFail);
    void Show();
    void Hide();
    // After PRESS_ANIMATION_DURATION of game time the right button fades away, then the callback.
    void AnimateWrongButtonClick(std::function<void()> callback);
    void RevealButtonType();
    static float WrongButtonClickAnimationDuration() { return PRESS_ANIMATION_DURATION; }

    bool IsShown() const { return isShown_; }
    OptionButtonWidget* OptionButtonWrong() const { return optionButtonWrong_.Get(); }
    OptionButtonWidget* OptionButtonCorrect() const { return optionButtonCorrect_.Get(); }

    void Serialize(engine::Fields& f) override;

private:
    engine::Ref<OptionButtonWidget> optionButtonWrong_;
    engine::Ref<OptionButtonWidget> optionButtonCorrect_;
    const StagePhaseInfo* stageInfoWin_ = nullptr;
    const StagePhaseInfo* stageInfoFail_ = nullptr;
    bool isShown_ = false;
};

}  // namespace game
