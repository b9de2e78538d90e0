/*
 * Presents one choice of the option panel through IOptionButtonWidget, so the panel can handle it
 * like its other option buttons. Init receives the icon, the phase and the choice type; the
 * getters hand the last two back, and clicks reach the panel through the widget's own event.
 */
#pragma once
// The premium button of the option panel, paid by a rewarded ad: a fancier picture of the winning
// outcome or a premium winning outcome of its own. It never shows a correct or wrong mark.
#include "game/Scenes/Gameplay/IOptionButtonWidget.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace game {

class PremiumOptionButtonWidget : public engine::Behaviour, public IOptionButtonWidget {
public:
    static constexpr const char* TYPE_NAME = "PremiumOptionButtonWidget";

    engine::Ref<ui::CanvasGroup> canvasGroup;
    engine::Ref<ui::Button> button;
    engine::Ref<ui::Image> imgIcon;
    engine::Ref<engine::GameObject> groupGlowRays;
    engine::Ref<engine::GameObject> groupAdIndicator;
    engine::Ref<engine::Transform> tutorialHandLocation;

    void Init(ui::Sprite* icon, const StagePhaseInfo* stagePhase, ChoiceType choiceType);
    void SetAdIndicatorVisible(bool isVisible);

    engine::Event<>& OnClick() override { return onClick_; }
    engine::Transform* GetRootTransform() override { return transform(); }
    void SetGeneralScale(float scale, bool animate) override;
    // The pointer starts null, so code that may ask before a phase has been set must test the
    // result.
    const StagePhaseInfo* GetStagePhase() const override { return stagePhase_; }
    ChoiceType GetChoiceType() const override { return choiceType_; }
    // The empty bodies meet the interface, so a caller can announce the result to an option button
    // without asking which kind it holds.
    void DisplayAsCorrect() override {}
    void DisplayAsWrong() override {}
    void DisplayAsHidden() override;
    void DisplayAsInactiveFocused() override;
    void DisplayAsInactiveUnfocused() override;
    // Comes back null when the scene leaves the reference unset, so test it before placing a hand
    // there.
    engine::Transform* GetTutorialHandLocation() override { return tutorialHandLocation.Get(); }

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Vector2 origSize_;
    engine::Vector2 origScale_{1, 1};
    tween::Tween tweenButton_;
    ChoiceType choiceType_ = ChoiceType::FakePremium;
    const StagePhaseInfo* stagePhase_ = nullptr;
    engine::Event<> onClick_;
    engine::Subscription buttonClick_;
};

}  // namespace game
