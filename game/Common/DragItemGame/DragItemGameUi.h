#pragma once
// The puzzle screen: the task text, the show and hide animations, the feedback for wrong and
// correct drops and the solved puzzle, the Continue button, the hint button and the tutor view.
// Driven by the screen animator's triggers "Show", "Hide", "WrongAction", "CorrectAction" and by
// real-time timed calls.
#include <functional>
#include <string>

#include "game/Common/UI/SpineUiEffect.h"
#include "platform/animator/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

class DragItemGameTutorEffects;
class DropOutcomeLine;

class DragItemGameUi : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "DragItemGameUi";
    static constexpr float HIDE_COMPLETION_DELAY = 0.25f;

    // The hint button: triggers "PulseMedium", "Exit", "AccentArrowsOn", "AccentArrowsOff".
    class HintButtonLayout {
    public:
        engine::Ref<ui::Button> button;
        engine::Ref<ui::RectTransform> adIndicator;
        engine::Ref<animator::Animator> animator;

        void Init();
        void Show();
        void Hide();
        void AnimatePulse();
        void SetAdIndicatorVisible(bool visible);
        void SetAccentArrowsVisible(bool visible);
        bool IsShown() const { return isShown_; }
        void Dispose() {}
        void Serialize(engine::Fields& f);

        engine::Event<> onClick;

    private:
        bool isShown_ = false;
        engine::Subscription click_;
    };

    engine::Ref<ui::RectTransform> vfxHost;
    engine::Ref<SpineUiEffect> vfxCorrectPlacement;
    engine::Ref<SpineUiEffect> vfxConfetti;
    engine::Ref<ui::Text> lblTask;
    engine::Ref<ui::Button> btnContinue;
    engine::Ref<DragItemGameTutorEffects> tutorEffects;
    engine::Ref<DropOutcomeLine> dropOutcome;  // none: the text screen says nothing of drops
    engine::Ref<animator::Animator> animator;
    HintButtonLayout hintButton;

    void SetLevelTask(const std::string& taskText);
    void AnimateShow();
    // False when the timed call could not be scheduled (the screen is inactive).
    bool AnimateHide(std::function<void()> completionActon);
    void IndicateWrongAction(engine::Vector3 position);
    void IndicateCorrectAction(engine::Vector3 position);
    void IndicateLevelCompleted(std::function<void()> onCompletionAction);
    DragItemGameTutorEffects* TutorEffects() const { return tutorEffects.Get(); }
    DropOutcomeLine* DropOutcome() const { return dropOutcome.Get(); }
    HintButtonLayout& HintButton() { return hintButton; }

    void Serialize(engine::Fields& f) override;

protected:
    void Start() override;

private:
    void SetTrigger(const char* name);
    void CreateEffect(SpineUiEffect* prefab, engine::Vector3 position);
};

}  // namespace game
