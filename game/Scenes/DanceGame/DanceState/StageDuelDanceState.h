/*
 * The state owns its helpers through unique pointers, and the helpers refer to one another by
 * plain pointers. They are therefore created in order of need in OnStateBegin, stay in place for
 * the whole duel and are destroyed with the state. Each helper can be enabled, updated or closed
 * by itself, while the state alone decides the winner and requests what follows.
 */
#pragma once
// One stage's tap duel: the player scores by tapping and dragging and wins once the score passes
// the goal; the opponent's bar follows a timer and the opponent wins when it runs out first. The
// winner is decided once; a win moves on at the next frame, a loss 1.5 s after the reveal.
#include <memory>
#include <string>

#include "game/Common/TimeScaleManager.h"
#include "game/Scenes/DanceGame/DanceState/DanceStateBase.h"
#include "game/Scenes/DanceGame/DanceTapHandler.h"
#include "game/Scenes/DanceGame/DanceTapIntensityMeter.h"
#include "game/Scenes/DanceGame/UI/DanceProgressWidget.h"
#include "game/Scenes/DanceGame/UI/TapToDanceTutor.h"
#include "game/Timeline/DanceLevel/DancePhaseDef.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace game {

class StageDuelDanceState : public DanceStateBase {
public:
    // Added to the y of the opponent's world position, before the conversion to screen
    // coordinates.
    static constexpr float ENEMY_EFFECT_HEIGHT = 2.f;
    // Seconds of unscaled time, used when no progress widget is on screen to report the end of its
    // reveal.
    static constexpr float LOSS_REVEAL_DELAY = 1.5f;

    class EnemyGoalTimer {
    public:
        explicit EnemyGoalTimer(float totalDuration)
            : totalDuration_(totalDuration), timeLeft_(totalDuration) {}
        // Raised from inside Update, so a handler may disable the timer while that call is still
        // running.
        engine::Event<> onTimeUp;
        void SetEnabled(bool enabled) { isEnabled_ = enabled; }
        bool IsEnabled() const { return isEnabled_; }
        // With the scaled frame delta.
        void Update(float deltaTime);
        // The opponent bar's input: full once the time is up; a total of 0 or less stays at 0.
        float GetProgress() const;
        float TimeLeft() const { return timeLeft_; }
        float TotalDuration() const { return totalDuration_; }

    private:
        float totalDuration_;
        float timeLeft_;
        // Starts off: the timer stands still until SetEnabled(true), and disabling it later keeps
        // the time left.
        bool isEnabled_ = false;
    };

    // Pretends that the opponent taps too, at random intervals. It has no influence on the result.
    class EnemyRewardEffects {
    public:
        EnemyRewardEffects(DanceGameScene& scene, DanceProgressWidget* widget, int stageIndex);
        void SetEnabled(bool enabled) { isEnabled_ = enabled; }
        void Update(float deltaTime);
        void ResetTimer();
        void CreateEffect();

    private:
        engine::Ref<DanceGameScene> scene_;
        engine::Ref<DanceProgressWidget> danceProgressWidget_;
        int stageIndex_;
        // The constructor replaces this 0 with a random delay.
        float timeLeft_ = 0;
        bool isEnabled_ = false;
        // Looked up once: the look-up walks every camera.
        engine::Ref<engine::Camera> mainCamera_;
    };

    // Links the tutor to the duel: while it is shown the opponent is halted, and the tap that
    // closes it is also played as a normal tap. The objects passed in are not owned and must
    // outlive the controller.
    class TapToDanceTutorController {
    public:
        TapToDanceTutorController(TapToDanceTutor::Manager& tutor, DanceTapHandler& tapHandler,
                                  EnemyGoalTimer& enemyGoalTimer, EnemyRewardEffects& enemyRewardEffects);
        // Raised after the closing tap has reached the tap handler; a Hide from the duel's end
        // does not raise it.
        engine::Event<> onUserTapDismisTutor;
        void Show();
        void Hide();
        bool IsShown() const { return tutor_->IsShown(); }
        void Dispose();

    private:
        TapToDanceTutor::Manager* tutor_;
        DanceTapHandler* tapHandler_;
        EnemyGoalTimer* enemyGoalTimer_;
        EnemyRewardEffects* enemyRewardEffects_;
        std::shared_ptr<TimeScaleManager::Handle> timeScaleHandle_;
    };

    // Measures the player's tapping for the debug text and for readers of the state. The current
    // rate comes from the meter, the average from the score and the duel time, so the two need not
    // agree.
    class UserPlayMetrics {
    public:
        UserPlayMetrics(DanceTapHandler& tapHandler, DanceTapIntensityMeter& meter)
            : tapHandler_(&tapHandler), tapIntensityMeter_(&meter) {}
        void TrackDuelBegin();
        void TrackDuelEnd();
        void Update();
        double EvalDuelTime() const;
        int EvalAvgTpm() const;
        int MaxTpm() const { return maxTpm_; }
        int CurrentTpm() const { return currTpm_; }
        // Takes the end time from the caller; Decide uses it to close the measurement.
        void SetDuelTimeEnd(double t) { duelTimeEnd_ = t; }
        // Halves to even; an infinite rate is the highest.
        static int RoundTpm(double tpm);

    private:
        DanceTapHandler* tapHandler_;
        DanceTapIntensityMeter* tapIntensityMeter_;
        int currTpm_ = 0;
        int maxTpm_ = 0;
        // Negative means not set yet. The duel time tests the begin for below 0 and the end for
        // above 0.
        double duelTimeBegin_ = -1;
        double duelTimeEnd_ = -1;
    };

    class DebugInfoPrinter {
    public:
        DebugInfoPrinter(ui::Text* debugLabel, UserPlayMetrics& metrics);
        std::string Text() const;
        void Update();
        void Finish();

    private:
        // May be empty: the figures then appear only in the final log entry.
        engine::Ref<ui::Text> debugLabel_;
        UserPlayMetrics* userPlayMetrics_;
    };

    StageDuelDanceState(DanceGameScene& scene, int stageIndex)
        : DanceStateBase(scene), stageIndex_(stageIndex) {}
    ~StageDuelDanceState() override;

    void OnStateBegin(DanceStateManager& manager) override;
    void OnStateEnd(DanceStateManager& manager) override;
    void Update(float deltaTime) override;

    DanceProgressWidget::GoalType ResolveGoalType(int stageIndex) const;
    void OnPlayerReachesGoal();
    void OnEnemyReachesGoal();
    void OnPlaybackPhaseFinished(DancePhaseDef def);

    int StageIndex() const { return stageIndex_; }
    bool IsStateCompleted() const { return isStateCompleted_; }
    bool HasPlayerWon() const { return hasPlayerWon_; }
    // The three pointer getters return null until OnStateBegin has built the helpers. The state
    // keeps ownership.
    const EnemyGoalTimer* GetEnemyGoalTimer() const { return enemyGoalTimer_.get(); }
    DanceTapHandler* GetTapHandler() const { return tapHandler_.get(); }
    const UserPlayMetrics* GetUserPlayMetrics() const { return userPlayMetrics_.get(); }

private:
    void Decide(bool playerWon);

    int stageIndex_;
    // Separate from isStateCompleted_, since the timeline's phase can end while the duel is still
    // open, and the other way round.
    bool isPhasePlaybackCompleted_ = false;
    bool isStateCompleted_ = false;
    bool hasPlayerWon_ = false;
    std::unique_ptr<DanceTapIntensityMeter> tapIntensityMeter_;
    std::unique_ptr<DanceTapHandler> tapHandler_;
    std::unique_ptr<EnemyGoalTimer> enemyGoalTimer_;
    std::unique_ptr<EnemyRewardEffects> enemyRewardEffects_;
    // Declared after the helpers it points to, so it is destroyed before them.
    std::unique_ptr<TapToDanceTutorController> tapToDanceTutor_;
    engine::AnimationCurve enemyProgressCurve_;
    // While false, the curve above is unset and the timer's progress is shown as it is.
    bool hasEnemyProgressCurve_ = false;
    engine::Ref<DanceProgressWidget> danceProgressWidget_;
    std::unique_ptr<UserPlayMetrics> userPlayMetrics_;
    std::unique_ptr<DebugInfoPrinter> debugInfoPrinter_;
    // Members are destroyed in reverse order, so being last these go first, before the helpers
    // whose events they subscribe to.
    engine::Subscription intensitySub_, goalSub_, timeUpSub_, pointSub_, dismissSub_, phaseSub_;
};

}  // namespace game
