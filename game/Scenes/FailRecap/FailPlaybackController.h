#pragma once
// Replays one stage's fail on the level's playback director: the end of the intro, a stop for the
// (automatic) choice, then the fail phase. It holds its own time-scale handle: 0 until Play, so the
// level stands still behind the start screen, 1 during the replay and 0 again once complete.
#include <memory>

#include "game/Common/TimeScaleManager.h"
#include "game/Scenes/Gameplay/LevelPlaybackDirector.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace game {

class FailPlaybackController {
public:
    enum class PlaybackPhase {
        Initial = 0,
        PlayingIntro = 1,
        AwaitingUserChoice = 2,
        PlayingFail = 3,
        Complete = 4
    };

    engine::Event<> OnAwaitingUserChoice;
    engine::Event<> OnPlaybackComplete;
    engine::Event<> OnRevealOptionButtonType;

    FailPlaybackController(engine::Behaviour* host, LevelPlaybackDirector& playbackDirector, int stageIndex);
    ~FailPlaybackController();
    FailPlaybackController(const FailPlaybackController&) = delete;
    FailPlaybackController& operator=(const FailPlaybackController&) = delete;

    // An intro of maxDuration or longer is cut to its last maxDuration seconds.
    void ClampIntroDuration(float maxDuration);
    // min(intro, maxIntroDuration) + the fail phase, in seconds.
    float EvalTotalDuration(float maxIntroDuration) const;
    void Play();
    void Stop();
    void ContinueAfterUserChoice();
    void ForceFinish();
    void Restart();
    void Update(float deltaTime);
    void Destroy();

    bool IsComplete() const { return playbackPhase_ == PlaybackPhase::Complete; }
    PlaybackPhase Phase() const { return playbackPhase_; }
    const game::LevelStageRegistry& LevelStageRegistry() const {
        return playbackDirector_->LevelStageRegistry();
    }
    float TimeScale() const { return timeScaleHandle_ ? timeScaleHandle_->TimeScale() : 0.f; }

private:
    const StagePhaseInfo& IntroPhase() const;
    const StagePhaseInfo& FailPhase() const;
    StagePhaseDef IntroDef() const { return {stageIndex_, StagePhaseType::StageIntro}; }
    StagePhaseDef FailDef() const { return {stageIndex_, StagePhaseType::StageFail}; }
    void OnPhaseStarted(const StagePhaseDef& def);
    void OnPhaseFinished(const StagePhaseDef& def);
    void SetHandle(float timeScale);

    engine::Ref<engine::Behaviour> host_;
    LevelPlaybackDirector* playbackDirector_;
    int stageIndex_;
    std::shared_ptr<TimeScaleManager::Handle> timeScaleHandle_;
    PlaybackPhase playbackPhase_ = PlaybackPhase::Initial;
    bool ignorePlaybackEventsTillIntro_ = false;
    engine::Subscription started_, finished_, reveal_;
};

const char* ToString(FailPlaybackController::PlaybackPhase phase);

}  // namespace game
