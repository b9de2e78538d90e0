/*
 * Runs the duel through small helpers that OnStateBegin builds and joins by events. Update
 * advances the tap handler, the intensity meter, the opponent's timer, the fake taps and the
 * metrics, in that order. A reached goal or an expired timer raises an event whose handler calls
 * Decide, which stops the helpers, and then arranges the next state. While the tutor is shown, the
 * timer and the fake taps stand still. OnStateEnd takes the parts down and reports the result to
 * analytics.
 */
#include "game/Scenes/DanceGame/DanceState/StageDuelDanceState.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/Common/GameVibrations.h"
#include "game/Config/GameConfig.h"
#include "game/Config/GameConfigWrapper.h"
#include "game/Scenes/DanceGame/DanceGameScene.h"
#include "game/Scenes/DanceGame/DanceState/DanceStateFactory.h"
#include "game/Scenes/DanceGame/RequireReference.h"
#include "game/Services/Ads/GameAds.h"
#include "game/Services/Analytics/GameAnalytics.h"
#include "game/Utils/CoroutineUtils.h"
#include "game/Utils/RandomUtils.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Device.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace game {

namespace {

// Converts by number, so the two enums must keep the same order for 0 to 3; another value throws
// instead of becoming an invalid shake level.
DanceShakeCameraModifier::ShakeIntensity ShakeOf(DanceTapIntensity intensity) {
    const int v = static_cast<int>(intensity);
    if (v < 0 || v > 3) throw engine::ArgumentOutOfRangeException("intensity");
    return static_cast<DanceShakeCameraModifier::ShakeIntensity>(v);
}

}  // namespace

// --- Opponent timer ---------------------------------------------------------------------------

void StageDuelDanceState::EnemyGoalTimer::Update(float deltaTime) {
    // A configured total of 0 or less never runs out: the duel lasts until the player wins.
    if (!isEnabled_ || timeLeft_ <= 0) return;
    // The event fires once: with 0.01 s left and a frame of 0.016 s the rest becomes -0.006, and
    // the guard above turns away later calls.
    timeLeft_ -= deltaTime;
    if (timeLeft_ <= 0) onTimeUp.Invoke();
}

// The elapsed share of the total: with 12 of 30 s left, x is 0.4 and the result 0.6. The last step
// usually overshoots below zero, which the first test turns into exactly 1.
float StageDuelDanceState::EnemyGoalTimer::GetProgress() const {
    const float x = timeLeft_ / totalDuration_;
    if (x < 0) return 1;
    // min(1, x) with 1 first: a total of 0 gives 0 / 0, which reads as a full timer, not NaN.
    return 1 - std::min(1.f, x);
}

// --- Opponent fake taps -----------------------------------------------------------------------

StageDuelDanceState::EnemyRewardEffects::EnemyRewardEffects(DanceGameScene& scene,
                                                            DanceProgressWidget* widget, int stageIndex)
    : scene_(&scene), danceProgressWidget_(widget), stageIndex_(stageIndex) {
    // The first fake tap also waits for a random delay instead of coming in the first frame.
    ResetTimer();
}

void StageDuelDanceState::EnemyRewardEffects::ResetTimer() {
    timeLeft_ = engine::Random::Range(0.5f, 1.5f);
}

void StageDuelDanceState::EnemyRewardEffects::Update(float deltaTime) {
    if (!isEnabled_) return;
    timeLeft_ -= deltaTime;
    // At most one effect per update: the overshoot is dropped and a fresh delay of 0.5 to 1.5 s is
    // drawn, so a long frame causes no burst.
    if (timeLeft_ < 0) {
        CreateEffect();
        ResetTimer();
    }
}

// Shows a tap above the opponent and sends particles towards the opponent's knob on the progress
// bar. It is purely visual: neither the timer nor the score is touched. Without a scene, level or
// UI nothing is shown.
void StageDuelDanceState::EnemyRewardEffects::CreateEffect() {
    if (!scene_) return;
    DanceLevel00* level = scene_->GetLevelContent();
    DanceGameUi* ui = scene_->GetDanceGameUi();
    if (!level || !ui) return;
    engine::Vector3 world = level->GetContestantPosition(stageIndex_);
    world.y += ENEMY_EFFECT_HEIGHT;
    // An empty reference is looked up again at the next effect, so a camera that appears later is
    // still found.
    if (!mainCamera_) mainCamera_ = engine::Camera::main();
    engine::Camera* cam = mainCamera_.Get();
    const engine::Vector3 screen = cam ? cam->WorldToScreenPoint(world) : world;
    ui->tapEffectManager.CreateEffect({screen.x, screen.y});
    if (ui->danceRewardParticlesEnemy && danceProgressWidget_)
        ui->danceRewardParticlesEnemy->CreateEffect({screen.x, screen.y, 0},
                                                    danceProgressWidget_->GetEnemyKnobPosition(), 3, 1, 1.5f);
}

// --- Tutor ------------------------------------------------------------------------------------

StageDuelDanceState::TapToDanceTutorController::TapToDanceTutorController(
    TapToDanceTutor::Manager& tutor, DanceTapHandler& tapHandler, EnemyGoalTimer& enemyGoalTimer,
    EnemyRewardEffects& enemyRewardEffects)
    : tutor_(&tutor),
      tapHandler_(&tapHandler),
      enemyGoalTimer_(&enemyGoalTimer),
      enemyRewardEffects_(&enemyRewardEffects),
      timeScaleHandle_(TimeScaleManager::Instance().ObtainHandle(this, "TapToDanceTutorController")) {}

// Stops the opponent while the player is being taught, so reading the tutor costs no duel time.
// Showing it twice has no effect, and the callback is passed once per showing.
void StageDuelDanceState::TapToDanceTutorController::Show() {
    if (tutor_->IsShown()) return;
    tutor_->Show([this](engine::Vector2 p) {
        // Hiding comes first and sets the opponent going again. The tap that closed the tutor is
        // then passed to the tap handler, so it is not lost to the player, and last the event lets
        // the metrics start their clock.
        Hide();
        tapHandler_->SimulateUserTap(p);
        onUserTapDismisTutor.Invoke();
    });
    enemyGoalTimer_->SetEnabled(false);
    enemyRewardEffects_->SetEnabled(false);
}

void StageDuelDanceState::TapToDanceTutorController::Hide() {
    // A tutor that is not shown must not enable anything: otherwise the call in OnStateEnd would
    // restart the timer and the fake taps after Decide had stopped them.
    if (!tutor_->IsShown()) return;
    tutor_->Hide();
    enemyGoalTimer_->SetEnabled(true);
    enemyRewardEffects_->SetEnabled(true);
}

// Reached from OnStateEnd and again from the state's destructor, so it may run twice on the same
// handle.
void StageDuelDanceState::TapToDanceTutorController::Dispose() {
    if (timeScaleHandle_) timeScaleHandle_->TryFreeHandle();
}

// --- Metrics ----------------------------------------------------------------------------------

int StageDuelDanceState::UserPlayMetrics::RoundTpm(double tpm) {
    // NaN compares false with both limits below and would reach the cast, so it is sorted out
    // first.
    if (std::isnan(tpm)) return 0;
    // Converting a double outside the range of int is undefined, so both ends are clamped before
    // the cast.
    if (tpm >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (tpm <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    // In the default rounding mode 90.5 becomes 90 and 91.5 becomes 92.
    return static_cast<int>(std::nearbyint(tpm));
}

void StageDuelDanceState::UserPlayMetrics::TrackDuelBegin() {
    duelTimeBegin_ = engine::Time::timeAsDouble();
}
void StageDuelDanceState::UserPlayMetrics::TrackDuelEnd() {
    duelTimeEnd_ = engine::Time::timeAsDouble();
}

void StageDuelDanceState::UserPlayMetrics::Update() {
    // Current and highest rates are both rounded figures, so the maximum shown is a value that was
    // also shown as current.
    currTpm_ = RoundTpm(tapIntensityMeter_->EvalAvgTpm());
    maxTpm_ = std::max(maxTpm_, currTpm_);
}

// Zero until the first tap has closed the tutor, then the time up to now, and a fixed span once
// the end is set: begun at 12 s and ended at 20 s it stays 8.
double StageDuelDanceState::UserPlayMetrics::EvalDuelTime() const {
    if (duelTimeBegin_ < 0) return 0;
    if (duelTimeEnd_ > 0) return duelTimeEnd_ - duelTimeBegin_;
    return engine::Time::timeAsDouble() - duelTimeBegin_;
}

int StageDuelDanceState::UserPlayMetrics::EvalAvgTpm() const {
    if (duelTimeBegin_ < 0) return 0;
    const double duelTime = EvalDuelTime();
    // A tiny divisor would give an absurd rate, so the first tenth of a second counts as 0.
    if (duelTime < 0.1) return 0;
    // The score is capped at the goal, so an overshoot by the last tap does not raise the average:
    // a score of 53 against a goal of 50 in 20 s gives 50 / 20 * 60 = 150.
    return RoundTpm(std::min(tapHandler_->ScoreCurrent(), tapHandler_->ScoreGoal()) / duelTime * 60);
}

StageDuelDanceState::DebugInfoPrinter::DebugInfoPrinter(ui::Text* debugLabel, UserPlayMetrics& metrics)
    : debugLabel_(debugLabel), userPlayMetrics_(&metrics) {
    if (debugLabel_) debugLabel_->gameObject()->SetActive(true);
}

std::string StageDuelDanceState::DebugInfoPrinter::Text() const {
    return fmt::format("tpm now: {0}\n", userPlayMetrics_->CurrentTpm()) +
           fmt::format("tpm max: {0}\n", userPlayMetrics_->MaxTpm()) +
           fmt::format("tpm avg: {0}\n", userPlayMetrics_->EvalAvgTpm()) +
           fmt::format("duel time: {0:.1f}\n", userPlayMetrics_->EvalDuelTime());
}

void StageDuelDanceState::DebugInfoPrinter::Update() {
    if (debugLabel_) debugLabel_->text = Text();
}

// The final figures go to the log even without a label; with one, the label is hidden again.
void StageDuelDanceState::DebugInfoPrinter::Finish() {
    engine::Debug::Log("Player Dance Metrics:\n" + Text());
    if (debugLabel_) debugLabel_->gameObject()->SetActive(false);
}

// --- The duel ---------------------------------------------------------------------------------

StageDuelDanceState::~StageDuelDanceState() {
    // Covers a state destroyed without OnStateEnd, whose time scale handle would otherwise not be
    // given back here.
    if (tapToDanceTutor_) tapToDanceTutor_->Dispose();
}

// The last stage shows the trophy, as does any index outside 0 to 2. The others convert by number,
// so the order of GoalType matters: with 4 stages, index 2 gives the type numbered 2 and index 3
// the trophy; with 2 stages, index 1 is already the trophy.
DanceProgressWidget::GoalType StageDuelDanceState::ResolveGoalType(int stageIndex) const {
    const int count = scene_ ? scene_->GetLiveData().StageCount() : 0;
    if (stageIndex == count - 1 || stageIndex < 0 || stageIndex > 2)
        return DanceProgressWidget::GoalType::Trophy;
    return static_cast<DanceProgressWidget::GoalType>(stageIndex);
}

void StageDuelDanceState::OnStateBegin(DanceStateManager& manager) {
    manager_ = &manager;
    DanceGameScene& scene = *scene_;
    // The UI and the tap area are required and used below without a test; the level, progress
    // widget, director and shaker are optional and tested at each use.
    DanceGameUi& ui = RequireReference(scene, scene.GetDanceGameUi(), "danceGameUi");
    TapArea& tapArea = RequireReference(ui, ui.tapArea.Get(), "tapArea");
    DanceLevel00* level = scene.GetLevelContent();
    const DanceGameConfig& config = GameConfigWrapper::GetConfig().danceGameConfig;

    GameAds::Instance().ShowBanner();
    scene.GetLiveData().stageIndex = stageIndex_;
    scene.GetMusicManager().PlayDanceMusic(DanceGameMusicManager::VOLUME_LOUD);

    // Built before the tap handler, whose tap event feeds it.
    tapIntensityMeter_ = std::make_unique<DanceTapIntensityMeter>(config.tpmIntensityThreshold0,
                                                                  config.tpmIntensityThreshold1);
    // This handler needs only the scene, so it captures a tested reference to it and not the
    // state.
    engine::Ref<DanceGameScene> host = &scene;
    intensitySub_ = tapIntensityMeter_->onTapIntensityChange.Subscribe([host](DanceTapIntensity intensity) {
        if (!host) return;
        if (auto* l = host->GetLevelContent()) l->PlayerDanceAnimations().SetIntensity(intensity);
        if (auto* shaker = host->GetDanceCameraShaker()) shaker->SetIntensity(ShakeOf(intensity));
    });

    danceProgressWidget_ = ui.CreateDanceProgressWidget();
    if (danceProgressWidget_ && level)
        danceProgressWidget_->SetCharacters(level->PlayerDanceAnimations().FaceIcon(),
                                            level->GetContestantFaceIcon(stageIndex_));

    tapHandler_ = std::make_unique<DanceTapHandler>(tapArea, danceProgressWidget_.Get(), &ui.tapEffectManager,
                                                    ui.danceRewardParticlesPlayer.Get());
    pointSub_ =
        tapHandler_->onUserTap.Subscribe([this](engine::Vector2) { tapIntensityMeter_->RegisterTap(); });
    goalSub_ = tapHandler_->onGoalReached.Subscribe([this] { OnPlayerReachesGoal(); });
    // The score starts from 0 in each duel, a replay after a revive included.
    tapHandler_->Reset(0, static_cast<float>(config.playerGoal));
    tapHandler_->SetEnabled(true);

    float total = static_cast<float>(config.enemyTimer);
    // A revived player gets a scaled timer: with a total of 30 and a factor of 1.5 the opponent
    // needs 45 s.
    if (scene.GetLiveData().wasUserRevived) total *= config.enemyTimerFactorAfterRevive;
    enemyGoalTimer_ = std::make_unique<EnemyGoalTimer>(total);
    timeUpSub_ = enemyGoalTimer_->onTimeUp.Subscribe([this] { OnEnemyReachesGoal(); });
    enemyGoalTimer_->SetEnabled(true);

    enemyRewardEffects_ =
        std::make_unique<EnemyRewardEffects>(scene, danceProgressWidget_.Get(), stageIndex_);
    enemyRewardEffects_->SetEnabled(true);

    // The tutor keeps plain pointers to the handler, timer and effects, so these three must exist
    // first and must not be replaced during the duel.
    tapToDanceTutor_ = std::make_unique<TapToDanceTutorController>(ui.tapToDanceTutor, *tapHandler_,
                                                                   *enemyGoalTimer_, *enemyRewardEffects_);

    // One curve is drawn per duel and kept, so the opponent's bar varies between duels but does
    // not jump within one. With no curves the bar follows the timer directly.
    if (danceProgressWidget_ && !danceProgressWidget_->EnemyProgressCurves().empty()) {
        enemyProgressCurve_ = RandomUtils::GetRandom(danceProgressWidget_->EnemyProgressCurves());
        hasEnemyProgressCurve_ = true;
    }
    if (danceProgressWidget_) {
        danceProgressWidget_->SetGoal(ResolveGoalType(stageIndex_));
        danceProgressWidget_->Show();
    }
    if (auto* shaker = scene.GetDanceCameraShaker()) {
        shaker->SetShakeEnabled(true);
        shaker->SetIntensity(DanceShakeCameraModifier::ShakeIntensity::Idle);
    }
    if (level) {
        level->PlayerDanceAnimations().SetEnabled(true);
        level->StartContestantAnimations(stageIndex_);
    }
    if (auto* director = scene.GetPlaybackDirector()) {
        director->Play();
        director->MoveTo(DancePhaseType::StageDuel, stageIndex_);
        phaseSub_ =
            director->OnPhaseFinished.Subscribe([this](DancePhaseDef def) { OnPlaybackPhaseFinished(def); });
    }
    ui.UpdateLevelProgress(stageIndex_, LevelProgressWidget::StageState::Current);
    // Comes after the timer and the effects were enabled above, because showing the tutor switches
    // both off until the first tap; in the opposite order they would run behind it.
    tapToDanceTutor_->Show();
    userPlayMetrics_ = std::make_unique<UserPlayMetrics>(*tapHandler_, *tapIntensityMeter_);
    // Subscribed once the metrics exist, as the handler uses them without a test.
    dismissSub_ =
        tapToDanceTutor_->onUserTapDismisTutor.Subscribe([this] { userPlayMetrics_->TrackDuelBegin(); });
}

void StageDuelDanceState::Update(float deltaTime) {
    // Until OnStateBegin has built the helpers there is nothing to advance; the tap handler stands
    // for them all.
    if (!tapHandler_) return;
    // Runs before the timer: if the goal is reached in this call, Decide disables the timer, so a
    // timeout due in the same frame no longer counts and the player wins.
    tapHandler_->Update();
    tapIntensityMeter_->Update();
    enemyGoalTimer_->Update(deltaTime);
    enemyRewardEffects_->Update(deltaTime);
    if (danceProgressWidget_) {
        const float input = enemyGoalTimer_->GetProgress();
        // The curve changes only how the bar looks; the loss itself comes from the timer.
        danceProgressWidget_->SetProgressEnemy(hasEnemyProgressCurve_ ? enemyProgressCurve_.Evaluate(input)
                                                                      : input);
    }
    userPlayMetrics_->Update();
    if (debugInfoPrinter_) debugInfoPrinter_->Update();
}

// The common end of a win and a loss. Both callers test isStateCompleted_ first, so whichever
// event arrives first settles the duel and the other is ignored.
void StageDuelDanceState::Decide(bool playerWon) {
    isStateCompleted_ = true;
    hasPlayerWon_ = playerWon;
    // Fixes the duel time, so the average rate no longer falls while the winner is being revealed.
    userPlayMetrics_->SetDuelTimeEnd(engine::Time::timeAsDouble());
    GameVibrations::Instance().PlayHaptic(GameVibrations::PresetType::MediumImpact);
    // Must come before the lines that disable the timer and the effects, because hiding a shown
    // tutor enables both again.
    tapToDanceTutor_->Hide();
    tapHandler_->SetEnabled(false);
    enemyGoalTimer_->SetEnabled(false);
    enemyRewardEffects_->SetEnabled(false);
    if (auto* shaker = scene_->GetDanceCameraShaker()) shaker->SetShakeEnabled(false);
    if (auto* ui = scene_->GetDanceGameUi())
        ui->UpdateLevelProgress(stageIndex_, playerWon ? LevelProgressWidget::StageState::Completed
                                                       : LevelProgressWidget::StageState::Failed);
}

void StageDuelDanceState::OnPlayerReachesGoal() {
    if (isStateCompleted_ || !scene_) return;
    Decide(true);
    if (danceProgressWidget_) danceProgressWidget_->RevealWinnerAndHide(true, nullptr);
    // A win does not wait for the reveal: no callback is passed and the successor is requested at
    // once.
    RequestState(DanceStateFactory::ResolveStateAfterStageComplete(*scene_, stageIndex_));
}

void StageDuelDanceState::OnEnemyReachesGoal() {
    if (isStateCompleted_ || !scene_) return;
    Decide(false);
    // The reveal finishes later, perhaps after the state is gone, so the callback holds it weakly
    // and also checks that it is still current before asking for the failed state.
    std::weak_ptr<StageDuelDanceState> self = WeakSelf(this);
    auto onRevealed = [self] {
        auto state = self.lock();
        if (state && state->IsCurrent() && state->scene_)
            state->RequestState(DanceStateFactory::ResolveLevelFailedState(*state->scene_));
    };
    // A widget on screen reports the end of its own reveal. Without one a fixed delay in unscaled
    // time takes its place, so the failed state still follows.
    if (danceProgressWidget_ && danceProgressWidget_->IsShown())
        danceProgressWidget_->RevealWinnerAndHide(false, onRevealed);
    else
        CoroutineUtils::InvokeDelayedUnscaled(scene_.Get(), LOSS_REVEAL_DELAY, onRevealed);
}

void StageDuelDanceState::OnPlaybackPhaseFinished(DancePhaseDef def) {
    // The director reports other phases too, so only the first finish of this very stage's duel is
    // taken.
    if (isPhasePlaybackCompleted_ || def != DancePhaseDef(DancePhaseType::StageDuel, stageIndex_)) return;
    isPhasePlaybackCompleted_ = true;
    // The end of the phase stops just the timeline; the duel goes on until the goal or the timer
    // decides it.
    if (auto* director = scene_->GetPlaybackDirector()) director->Stop();
}

void StageDuelDanceState::OnStateEnd(DanceStateManager&) {
    manager_ = nullptr;
    // The scene may already be gone here, so what belongs to it is reached only after a test.
    DanceLevel00* level = scene_ ? scene_->GetLevelContent() : nullptr;
    if (level) {
        level->PlayerDanceAnimations().SetEnabled(false);
        level->StopContestantAnimations();
    }
    phaseSub_.Reset();
    if (tapToDanceTutor_) {
        // The tutor is closed while the tap handler, timer and effects it points to still exist;
        // the handler is disposed of after it.
        tapToDanceTutor_->Hide();
        tapToDanceTutor_->Dispose();
    }
    goalSub_.Reset();
    if (tapHandler_) {
        tapHandler_->SetEnabled(false);
        tapHandler_->Dispose();
    }
    pointSub_.Reset();
    if (danceProgressWidget_) danceProgressWidget_->HideImmediately();
    danceProgressWidget_ = nullptr;
    if (scene_)
        if (auto* shaker = scene_->GetDanceCameraShaker()) {
            shaker->SetIntensity(DanceShakeCameraModifier::ShakeIntensity::Idle);
            shaker->SetShakeEnabled(false);
        }
    if (debugInfoPrinter_) {
        debugInfoPrinter_->Finish();
        debugInfoPrinter_.reset();
    }
    if (scene_) {
        const int n = scene_->GetLiveData().EvalStageGlobalTrackingNumber(stageIndex_);
        // hasPlayerWon_ starts as false, so whatever is not a decided win is sent as a fail.
        if (hasPlayerWon_)
            GameAnalytics::TrackLevelComplete(n);
        else
            GameAnalytics::TrackLevelFail(n);
    }
}

}  // namespace game
