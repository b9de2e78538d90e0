#pragma once
// The row of picture buttons of one stage's choice. The player taps one; the panel freezes the
// others and reports the choice; once the outcome is revealed the chosen button shows its mark
// and the panel hides itself. Premium buttons go through a rewarded ad first. A first-time player
// sees a hand over a winning button.
#include <functional>
#include <memory>
#include <vector>

#include "game/Common/UI/NoConnectionPopup.h"
#include "game/Common/UI/TutorialHandOptionButton.h"
#include "game/Scenes/Gameplay/GameplayLiveData.h"
#include "game/Scenes/Gameplay/IOptionButtonWidget.h"
#include "game/Scenes/Gameplay/OptionButtonWidget.h"
#include "game/Scenes/Gameplay/PremiumOptionButtonWidget.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace game {

class LevelStageInfo;
class StagePhaseInfo;

class OptionButtonPanel : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "OptionButtonPanel";
    static constexpr const char* RWD_AD_ID_PREMIUM_FAKE = "ad_rwd_premium_fake_option_choice";
    static constexpr const char* RWD_AD_ID_PREMIUM_REGULAR = "ad_rwd_premium_regular_option_choice";
    static constexpr const char* PREF_KEY_TUTORIAL_FIRST_BUTTON_PRESS = "Tutorial.FirstButtonPress";
    static constexpr int CROWDED_BUTTON_COUNT = 3;
    static constexpr float CROWDED_SPACING = 15.f;
    static constexpr float CROWDED_SCALE = 0.75f;
    static constexpr float TUTORIAL_DELAY = 1.f;
    static constexpr float EARNED_CLICK_DELAY = 0.2f;
    static constexpr float DESTROY_DELAY = 0.2f;
    static constexpr float SPACING_COLLAPSE_DURATION = 0.35f;

    class TutorialHandManager {
    public:
        engine::Ref<engine::Transform> hostContainer;
        engine::Ref<TutorialHandOptionButton> tutorialHandPrefab;

        void Show(engine::Vector3 position);
        void Hide();
        TutorialHandOptionButton* Instance() const { return tutorialHandInstance_.Get(); }

        void Serialize(engine::Fields& f);

    private:
        engine::Ref<TutorialHandOptionButton> tutorialHandInstance_;
    };

    engine::Ref<ui::HorizontalOrVerticalLayoutGroup> buttonGroup;
    engine::Ref<OptionButtonWidget> regularButtonPrefab;
    engine::Ref<PremiumOptionButtonWidget> premiumButtonPrefab;
    TutorialHandManager tutorialHand;

    engine::Event<IOptionButtonWidget::ChoiceType, const StagePhaseInfo*> onOptionSelected;

    // Raises when the stage has no Primary win phase; the panel then stays empty.
    void Init(NoConnectionPopup::Manager* noConnectionPopup, const GameplayLiveData& liveData,
              const LevelStageInfo& stageInfo, bool allowFakePremiumChoice, bool useFakePremiumAsPrimaryIcon);

    bool IsHiding() const { return isHiding_; }
    void ShowAnswerMarkers();
    void ScheduleHide(float delay);
    void Hide() { HideInternal(); }

    // In display order; destroyed buttons read as null.
    std::vector<IOptionButtonWidget*> Buttons() const;
    IOptionButtonWidget* SelectedButton() const;
    bool WasButtonClickHandled() const { return wasButtonClickHandled_; }

    void Serialize(engine::Fields& f) override;

private:
    struct ButtonRef {
        engine::Ref<engine::Behaviour> owner;
        IOptionButtonWidget* widget = nullptr;
        IOptionButtonWidget* Get() const { return owner ? widget : nullptr; }
    };

    template <typename Widget>
    ButtonRef CreateButton(Widget* prefab, ui::Sprite* icon, const StagePhaseInfo* phase,
                           IOptionButtonWidget::ChoiceType type);
    void OnRegularClick(IOptionButtonWidget* button);
    void OnPremiumClick(PremiumOptionButtonWidget* button);
    void ProcessButtonClick(IOptionButtonWidget* button);
    void HideInternal();
    engine::Routine FirstPressTutorial();
    static bool ReadTutorialFlag();

    NoConnectionPopup::Manager* noConnectionPopup_ = nullptr;
    std::vector<ButtonRef> buttons_;
    std::vector<engine::Subscription> clicks_;
    bool wasButtonClickHandled_ = false;
    ButtonRef selectedButton_;
    bool isHiding_ = false;
    engine::RoutineHandle postponedHideButtons_;
    tween::Tween spacingTween_;
};

}  // namespace game
