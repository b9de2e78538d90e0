#pragma once
// The regular picture button of the option panel: pops in, shrinks away when another button is
// chosen, and shows a correct or a wrong mark once the outcome is revealed. Its animations run in
// real time and die with the button.
#include "game/Scenes/Gameplay/IOptionButtonWidget.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace game {

class OptionButtonWidget : public engine::Behaviour, public IOptionButtonWidget {
public:
    static constexpr const char* TYPE_NAME = "OptionButtonWidget";
    static constexpr float MARK_FADE_DURATION = 0.2f;
    static constexpr float MARK_SCALE_FROM = 1.3f;
    static constexpr float MARK_SCALE_DURATION = 0.35f;

    engine::Ref<ui::CanvasGroup> canvasGroup;
    engine::Ref<ui::Button> button;
    engine::Ref<ui::Image> imgIcon;
    engine::Ref<ui::Image> imgFrameRegular;
    engine::Ref<ui::Image> imgFrameCorrect;
    engine::Ref<ui::Image> imgFrameWrong;
    engine::Ref<ui::Image> imgIndicatorCorrect;
    engine::Ref<ui::Image> imgIndicatorWrong;
    engine::Ref<engine::Transform> tutorialHandLocation;

    void Init(ui::Sprite* iconSprite, const StagePhaseInfo* stagePhase, ChoiceType choiceType);
    // Raises the click as a tap on the button would.
    void SimulateClick();

    engine::Event<>& OnClick() override { return onClick_; }
    engine::Transform* GetRootTransform() override { return transform(); }
    void SetGeneralScale(float scale, bool animate) override;
    const StagePhaseInfo* GetStagePhase() const override { return stagePhase_; }
    ChoiceType GetChoiceType() const override { return choiceType_; }
    void DisplayAsCorrect() override;
    void DisplayAsWrong() override;
    void DisplayAsHidden() override;
    void DisplayAsInactiveFocused() override;
    void DisplayAsInactiveUnfocused() override;
    engine::Transform* GetTutorialHandLocation() override { return tutorialHandLocation.Get(); }

    engine::Vector2 OrigSize() const { return origSize_; }

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DisplayMark(ui::Image* frame, ui::Image* mark);

    engine::Vector2 origSize_;
    engine::Vector2 origScale_{1, 1};
    tween::Tween tweenIndicator_;
    tween::Tween tweenButton_;
    ChoiceType choiceType_ = ChoiceType::Correct;
    const StagePhaseInfo* stagePhase_ = nullptr;
    engine::Event<> onClick_;
    engine::Subscription buttonClick_;
};

}  // namespace game
