/*
 * Drives a level's playback director through one stage's intro and fail phases. The director's
 * started and finished events move playbackPhase_ along; the intro's end stops the director until
 * ContinueAfterUserChoice moves it to the fail phase, whose end completes the replay. Play and
 * Stop also set this object's time-scale handle. While ignorePlaybackEventsTillIntro_ is set,
 * events caused by jumping on the timeline neither stop the director nor reach listeners.
 */
#include "game/Scenes/FailRecap/FailPlaybackController.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/Errors.h"
#include "platform/timeline/PlayableGraph.h"

namespace game {

const char* ToString(FailPlaybackController::PlaybackPhase phase) {
    switch (phase) {
        case FailPlaybackController::PlaybackPhase::Initial:
            return "Initial";
        case FailPlaybackController::PlaybackPhase::PlayingIntro:
            return "PlayingIntro";
        case FailPlaybackController::PlaybackPhase::AwaitingUserChoice:
            return "AwaitingUserChoice";
        case FailPlaybackController::PlaybackPhase::PlayingFail:
            return "PlayingFail";
        case FailPlaybackController::PlaybackPhase::Complete:
            return "Complete";
    }
    return "?";
}

FailPlaybackController::FailPlaybackController(engine::Behaviour* host,
                                               LevelPlaybackDirector& playbackDirector, int stageIndex)
    : host_(host), playbackDirector_(&playbackDirector), stageIndex_(stageIndex) {
    // The handle is taken at 0 before the director is touched, so time is held until Play.
    timeScaleHandle_ = TimeScaleManager::Instance().ObtainHandle(this, "FailPlaybackController");
    SetHandle(0.f);
    // Subscribed before MoveTo, so that no phase event it raises is missed.
    started_ =
        playbackDirector.onPhaseStarted.Subscribe([this](const StagePhaseDef& d) { OnPhaseStarted(d); });
    finished_ =
        playbackDirector.onPhaseFinished.Subscribe([this](const StagePhaseDef& d) { OnPhaseFinished(d); });
    reveal_ = playbackDirector.onPhaseTypeReveal.Subscribe(
        [this](const StagePhaseDef&) { OnRevealOptionButtonType(); });
    playbackDirector.MoveTo(IntroDef());
    // Evaluating with a zero step applies the intro's first frame without advancing time.
    playbackDirector.PlayableDirector().playableGraph().Evaluate(0);
}

FailPlaybackController::~FailPlaybackController() {
    Destroy();
}

const StagePhaseInfo& FailPlaybackController::IntroPhase() const {
    return playbackDirector_->LevelStageRegistry().FindStagePhaseInfoOrThrow(IntroDef());
}

const StagePhaseInfo& FailPlaybackController::FailPhase() const {
    return playbackDirector_->LevelStageRegistry().FindStagePhaseInfoOrThrow(FailDef());
}

void FailPlaybackController::SetHandle(float timeScale) {
    if (timeScaleHandle_) timeScaleHandle_->SetTimeScale(timeScale);
}

// Starts the intro late instead of ending it early: with a 5 s intro and maxDuration 2, playback
// jumps to second 3. The flag covers the jump and the evaluation, so neither can trigger the stop
// for the choice.
void FailPlaybackController::ClampIntroDuration(float maxDuration) {
    const float length = static_cast<float>(IntroPhase().Duration());
    if (length < maxDuration) return;
    ignorePlaybackEventsTillIntro_ = true;
    playbackDirector_->JumpTo(IntroDef(), length - maxDuration);
    playbackDirector_->PlayableDirector().playableGraph().Evaluate(0);
    ignorePlaybackEventsTillIntro_ = false;
}

// With a 5 s intro, a limit of 2 and a 3 s fail phase the result is 2 + 3 = 5. It only computes;
// the intro is cut by ClampIntroDuration.
float FailPlaybackController::EvalTotalDuration(float maxIntroDuration) const {
    return std::min(static_cast<float>(IntroPhase().Duration()), maxIntroDuration) +
           static_cast<float>(FailPhase().Duration());
}

void FailPlaybackController::Play() {
    if (IsComplete()) return;
    SetHandle(1.f);
    playbackDirector_->Play();
}

void FailPlaybackController::Stop() {
    if (IsComplete()) return;
    SetHandle(0.f);
    playbackDirector_->Stop();
}

// Valid only between the intro's end and the fail phase. The time scale needs no change here,
// because the stop at the intro's end left the handle alone.
void FailPlaybackController::ContinueAfterUserChoice() {
    if (playbackPhase_ != PlaybackPhase::AwaitingUserChoice)
        throw engine::InvalidOperationException(fmt::format(
            "The playback phase must be AwaitingUserChoice but is {0}", ToString(playbackPhase_)));
    playbackDirector_->MoveTo(FailDef());
    playbackDirector_->Play();
}

void FailPlaybackController::ForceFinish() {
    // Must come before the phase is set: Stop returns at once when the phase is Complete, which
    // would leave the director running and the handle at 1.
    Stop();
    playbackPhase_ = PlaybackPhase::Complete;
    OnPlaybackComplete();
}

void FailPlaybackController::Restart() {
    // Leaving Complete first is what lets the Play at the end take effect.
    playbackPhase_ = PlaybackPhase::Initial;
    SetHandle(0.f);
    // Jumping back may finish the phase being left; the flag keeps that from completing the
    // replay. It stays set until the intro's started event clears it.
    ignorePlaybackEventsTillIntro_ = true;
    playbackDirector_->JumpTo(IntroDef(), 0);
    playbackDirector_->PlayableDirector().playableGraph().Evaluate(0);
    Play();
}

void FailPlaybackController::Update(float deltaTime) {
    if (!playbackDirector_->IsPaused()) playbackDirector_->Update(deltaTime);
}

// May be called more than once, as the destructor calls it too: the subscriptions are dropped
// first, then the handle is freed and forgotten.
void FailPlaybackController::Destroy() {
    started_.Reset();
    finished_.Reset();
    reveal_.Reset();
    if (timeScaleHandle_) timeScaleHandle_->TryFreeHandle();
    timeScaleHandle_.reset();
}

void FailPlaybackController::OnPhaseStarted(const StagePhaseDef& def) {
    if (def.phaseType == StagePhaseType::StageIntro) {
        playbackPhase_ = PlaybackPhase::PlayingIntro;
        ignorePlaybackEventsTillIntro_ = false;
    } else if (def.phaseType == StagePhaseType::StageFail) {
        playbackPhase_ = PlaybackPhase::PlayingFail;
    }
}

void FailPlaybackController::OnPhaseFinished(const StagePhaseDef& def) {
    if (def.phaseType == StagePhaseType::StageIntro) {
        // Set before the event is raised, so a listener may call ContinueAfterUserChoice straight
        // from its handler. The director is stopped directly, not through Stop, which would also
        // set the time scale to 0.
        playbackPhase_ = PlaybackPhase::AwaitingUserChoice;
        if (ignorePlaybackEventsTillIntro_) return;
        playbackDirector_->Stop();
        OnAwaitingUserChoice();
    } else if (def.phaseType == StagePhaseType::StageFail) {
        if (ignorePlaybackEventsTillIntro_) return;
        // With the phase already Complete, this class's Stop would do nothing, so the director and
        // the handle are stopped one by one. Listeners then find IsComplete true.
        playbackPhase_ = PlaybackPhase::Complete;
        playbackDirector_->Stop();
        SetHandle(0.f);
        OnPlaybackComplete();
    }
}

}  // namespace game
