#pragma once
// When and how a puzzle offers hints: the hint button after 5 s of real time without progress or
// at once on a mistake; a press costs a rewarded ad until a hint has been shown, and further
// presses are free until the next correct drop.
#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace game {

class DragItemGameController;
class DragItemGameTutorEffects;

class DragItemGameHintManager {
public:
    static constexpr float IDLE_OFFER_DELAY = 5;
    static constexpr const char* PREF_HINT_BUTTON_FIRST_PRESS = "Tutorial.DragItemGame.HintButtonFirstPress";

    explicit DragItemGameHintManager(DragItemGameController* gameController);
    ~DragItemGameHintManager();

    void StartIdleOfferTimer();
    void CancelIdleOfferTimer();
    void OnUserMakeMistake();
    void OnUserMakeProgress();
    void ShowAndAccentHintButton();
    void DisplayHintForNextMove();
    void Disable();
    void OnUserRequestHint();
    void OnLevelStart() { StartIdleOfferTimer(); }
    void OnUserInteraction();
    void SetRequireAdWatchOnLevel(bool requireAdWatch) { requireAdWatchOnLevel_ = requireAdWatch; }
    bool EvalRequireAdWatch() const { return requireAdWatchOnLevel_ && !wasHintDisplayed_; }
    bool CanDisplayNextHint() const;

    bool RequireAdWatchOnLevel() const { return requireAdWatchOnLevel_; }
    bool WasHintDisplayed() const { return wasHintDisplayed_; }
    bool IsDisabled() const { return isDisabled_; }
    bool IsIdleTimerRunning() const { return static_cast<bool>(routineIdleOfferTimer_); }

    // Raised on every hint-button press.
    engine::Event<> onUserRequestHint;

private:
    void UpdateButtonView();
    DragItemGameTutorEffects* Tutor() const;

    DragItemGameController* gameController_;
    bool requireAdWatchOnLevel_ = true;
    bool wasHintDisplayed_ = false;
    bool isDisabled_ = false;
    engine::RoutineHandle routineIdleOfferTimer_;
    engine::Subscription buttonClick_;
};

}  // namespace game
