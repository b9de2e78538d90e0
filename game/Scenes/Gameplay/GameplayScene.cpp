/*
 * Runs a story level stage by stage: an intro plays, a choice or drag puzzle decides it, and the
 * success or fail phase leads to the next stage, a dialog or another scene. Awake takes the launch
 * record and live data, Start loads the level prefab, and OnLevelLoaded builds the director,
 * progress and phase controller a frame later. From then on the controller's phase events drive
 * the flow. The stage index lives in both the live data and LevelProgress, so a move to another
 * stage must set both.
 */
#include "game/Scenes/Gameplay/GameplayScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "game/CharacterSkins/CharacterSkinDef.h"
#include "game/Common/AudioManager.h"
#include "game/Common/LevelSceneResolver.h"
#include "game/Common/Levels/StagePhaseSpecialHandler.h"
#include "game/Common/SceneTransitions/SceneLaunchRecord.h"
#include "game/Common/UI/LevelCompleted/LevelCompletedDialog.h"
#include "game/Config/GameConfig.h"
#include "game/Config/GameConfigWrapper.h"
#include "game/Model/CharacterSkinModel.h"
#include "game/Model/FailRecapModel.h"
#include "game/Model/GameData.h"
#include "game/Model/LevelRepoModel.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/FailRecap/FailRecapScene.h"
#include "game/Scenes/TheEnd/TheEndScene.h"
#include "game/Services/Ads/GameAds.h"
#include "game/Services/Analytics/GameAnalytics.h"
#include "game/Services/RateUs/RateService.h"
#include "game/Utils/CoroutineUtils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/PlayableGraph.h"

namespace game {

namespace {
// As an intro limit this is never below a real duration, so JumpToIntroAndLimitDuration gets an
// offset of 0 and the whole intro plays.
constexpr float UNLIMITED = std::numeric_limits<float>::max();
}  // namespace

// ---- launch record ----

GameplayScene::SceneParams GameplayScene::SceneParams::ForLevel(int globalLevelIndex) {
    SceneParams params;
    params.levelIndex = globalLevelIndex;
    return params;
}

// Shares the live data instead of copying it, so the maxima and the fake-premium flag carry over
// while the current stage returns to 0. The scene that still holds the same record sees that reset
// at once. Null is refused here because Awake would take it for an ordinary launch and start a
// fresh run.
GameplayScene::SceneParams GameplayScene::SceneParams::WithLiveData(
    std::shared_ptr<GameplayLiveData> liveData) {
    if (!liveData) throw engine::ArgumentNullException("liveData");
    liveData->SetCurrentStageIndex(0);
    SceneParams params;
    params.preservedLiveData = std::move(liveData);
    return params;
}

// Names the failed stage that Start focuses in the tap-to-play roster. The & qualifier allows the
// call only on a named record, so the returned reference cannot point into a temporary.
GameplayScene::SceneParams& GameplayScene::SceneParams::ReturnFromFailRecap(int levelIndex,
                                                                            int stageIndex) & {
    isReturningFromFailRecap = true;
    failRecapLevelIndex = levelIndex;
    failRecapStageIndex = stageIndex;
    return *this;
}

namespace {
using GameplayLaunchRecord = SceneLaunchRecord<GameplayScene::SceneParams>;
}

void GameplayScene::ShowScene(SceneParams sceneParams) {
    GameplayLaunchRecord::ShowScene(SCENE_NAME, std::move(sceneParams));
}

void GameplayScene::ShowScene(ISceneTransitionManager& sceneTransitions, SceneParams sceneParams) {
    GameplayLaunchRecord::ShowScene(sceneTransitions, SCENE_NAME, std::move(sceneParams));
}

// Default parameters stand in when no record was stored, so Awake always has something to work
// from.
GameplayScene::SceneParams GameplayScene::RetrieveSceneLaunchParams() {
    return GameplayLaunchRecord::Retrieve().value_or(SceneParams{});
}

bool GameplayScene::HasPendingSceneParams() {
    return GameplayLaunchRecord::HasPending();
}

// ---- option helper ----

void GameplayScene::OptionButtonHelper::Serialize(engine::Fields& f) {
    f("panelPrefab", panelPrefab)("panelHost", panelHost)("noConnectionPopup", noConnectionPopup);
}

// A panel that is hiding or being destroyed counts as gone, and its reference is dropped here.
// Later hide or reveal calls then leave it alone.
bool GameplayScene::OptionButtonHelper::HasActivePanel() {
    if (activePanel_ && !activePanel_->IsHiding() && !activePanel_->IsDestroying()) return true;
    activePanel_.Reset();
    return false;
}

void GameplayScene::OptionButtonHelper::HideButtons(float delay) {
    if (!HasActivePanel()) return;
    if (delay != 0.f)
        activePanel_->ScheduleHide(delay);
    else
        activePanel_->Hide();
}

void GameplayScene::OptionButtonHelper::RevealButtonTypes() {
    if (HasActivePanel()) activePanel_->ShowAnswerMarkers();
}

// Replaces the current panel with a new one for the given stage. A fake premium option is offered
// only the first time this stage's choice is seen and only in a level not completed before. With
// stage 2 current and a highest seen choice of 1 it is allowed; after a restart the highest seen
// is 2 and it is not. Once a fake option has been picked, no new one is offered for the rest of
// the run, and the panel is told so by the last argument.
void GameplayScene::OptionButtonHelper::ShowButtons(const std::shared_ptr<GameplayLiveData>& liveData,
                                                    const LevelStageInfo& stageInfo) {
    HideButtons(0);
    const bool fakeAllowed =
        GameConfigWrapper::GetConfig().enablePremiumFakeOptions &&
        liveData->MaxSeenChoiceIndex() < liveData->CurrentStageIndex() &&
        ModelController::Instance().GameData().GetMaxCompletedLevelIndex() < liveData->LevelIndex();
    if (!panelPrefab) throw engine::ArgumentNullException("panelPrefab");
    OptionButtonPanel* panel = engine::Instantiate(panelPrefab.Get(), panelHost.Get());
    activePanel_ = panel;
    panelSelection_.Reset();
    panel->Init(&noConnectionPopup, *liveData, stageInfo,
                fakeAllowed && !liveData->WasFakePremiumChoiceSelected(),
                liveData->WasFakePremiumChoiceSelected());
    // The handler holds the live data weakly, so the subscription does not prolong its life.
    std::weak_ptr<GameplayLiveData> weakLive = liveData;
    panelSelection_ = panel->onOptionSelected.Subscribe(
        [this, weakLive](IOptionButtonWidget::ChoiceType type, const StagePhaseInfo* phase) {
            if (type == IOptionButtonWidget::ChoiceType::FakePremium)
                if (auto live = weakLive.lock()) live->SetFakePremiumChoiceSelected();
            // Raised after the flag is set, so listeners already see the fake choice recorded in
            // the live data.
            OnOptionSelected.Invoke(phase);
        });
}

// ---- intro fast-forward ----

GameplayScene::IntroFastForwardManager::IntroFastForwardManager(engine::Behaviour* coroutineHost)
    : coroutineHost_(coroutineHost),
      timeScaleHandle_(TimeScaleManager::Instance().ObtainHandle(this, "IntroFastForwardManager")),
      alive_(std::make_shared<bool>(true)) {}

GameplayScene::IntroFastForwardManager::~IntroFastForwardManager() {
    Dispose();
}

// Peak speed for the time left: 1, meaning no speed-up, below MIN_REMAINING, 3 above
// FAST_THRESHOLD and 2 in between. A value exactly at FAST_THRESHOLD still gets 2.
float GameplayScene::IntroFastForwardManager::EvalTargetFactor(float remaining) {
    if (remaining < MIN_REMAINING) return 1.f;
    return remaining > FAST_THRESHOLD ? 3.f : 2.f;
}

// Real time needed to play the remaining intro while the scale climbs from 1 to the peak and falls
// back. Such a ramp averages (peak + 1) / 2. A peak of 3 averages 2 and halves the time; a peak of
// 2 averages 1.5, so 6 seconds take 4.
float GameplayScene::IntroFastForwardManager::EvalRealDuration(float remaining) {
    return 2.f * remaining / (EvalTargetFactor(remaining) + 1.f);
}

// Does nothing while a speed-up is already under way, so StartIntro may be reached twice for the
// same intro. The time left is the unplayed share of the phase: with progress 0.25 in an 8 second
// intro, 6 seconds remain.
void GameplayScene::IntroFastForwardManager::StartFastForward(LevelPlaybackDirector& director,
                                                              int stageIndex) {
    if (isDisabled_ || isFastForwarding_) return;
    isFastForwarding_ = true;
    const StagePhaseDef intro{stageIndex, StagePhaseType::StageIntro,
                              StagePhaseInfo::SuccessOptionType::Primary};
    const StagePhaseInfo& phase = director.LevelStageRegistry().FindStagePhaseInfoOrThrow(intro);
    const float progress = director.EvalPhaseCurrentProgress(intro);
    const float remaining = (1.f - progress) * static_cast<float>(phase.Duration());
    if (coroutineHost_ && speedUpRoutine_)
        CoroutineUtils::StopCoroutineSafe(coroutineHost_.Get(), speedUpRoutine_);
    speedUpRoutine_ = {};
    if (coroutineHost_)
        speedUpRoutine_ = coroutineHost_->StartRoutine(CoSpeedUpIntro(this, coroutineHost_, remaining));
}

engine::Routine GameplayScene::IntroFastForwardManager::CoSpeedUpIntro(IntroFastForwardManager* self,
                                                                       engine::Ref<engine::Behaviour> host,
                                                                       float remaining) {
    // The routine ends with its host, which owns the manager, so `self` lives while it runs.
    (void)host;
    if (remaining < MIN_REMAINING) co_return;
    const float factor = EvalTargetFactor(remaining);
    const float duration = EvalRealDuration(remaining);
    engine::Debug::Log(
        fmt::format("Initiating intro fast forward with the time scale rate of {0}", remaining / duration));
    // The copied shared_ptr keeps the handle object alive across frames, independently of the
    // manager's own pointer.
    auto handle = self->timeScaleHandle_;
    // Half of the real time goes into speeding up and half into slowing down, so the intro is back
    // at normal speed by its end.
    co_await CoChangeTimeFactor(handle, 1.f, factor, duration / 2.f);
    co_await CoChangeTimeFactor(handle, factor, 1.f, duration / 2.f);
    self->speedUpRoutine_ = {};
    self->isFastForwarding_ = false;
}

// Moves the handle's scale in a straight line between the two values and sets the exact end value
// last, so no rounding remains. A duration of 0 jumps straight to the end value.
engine::Routine GameplayScene::IntroFastForwardManager::CoChangeTimeFactor(
    std::shared_ptr<TimeScaleManager::Handle> handle, float from, float to, float duration) {
    float elapsed = 0;
    for (;;) {
        if (elapsed >= duration) {
            handle->SetTimeScale(to);
            co_return;
        }
        handle->SetTimeScale(from + std::clamp(elapsed / duration, 0.f, 1.f) * (to - from));
        co_await engine::NextFrame{};
        const float own = handle->TimeScale();
        // The frame time is divided by the handle's own scale so that the ramp is measured in
        // unscaled time. At scale 1.5 a delta of 0.03 counts as 0.02. The check avoids dividing by
        // zero.
        if (own > 0) elapsed += engine::Time::deltaTime() / own;
    }
}

// The ramp may be cut off at any speed, so the scale is put back to 1 here; the stopped routine
// can no longer do it.
void GameplayScene::IntroFastForwardManager::StopFastForward() {
    if (!isFastForwarding_) return;
    isFastForwarding_ = false;
    if (coroutineHost_ && speedUpRoutine_)
        CoroutineUtils::StopCoroutineSafe(coroutineHost_.Get(), speedUpRoutine_);
    speedUpRoutine_ = {};
    if (timeScaleHandle_) timeScaleHandle_->SetTimeScale(1.f);
}

// May run more than once: OnDestroy calls it and the destructor calls it again, by which time the
// routine and the handle are already cleared. The routine is stopped before the handle is freed,
// so it cannot set a scale on a freed handle.
void GameplayScene::IntroFastForwardManager::Dispose() {
    if (coroutineHost_ && speedUpRoutine_)
        CoroutineUtils::StopCoroutineSafe(coroutineHost_.Get(), speedUpRoutine_);
    speedUpRoutine_ = {};
    isFastForwarding_ = false;
    if (timeScaleHandle_) timeScaleHandle_->TryFreeHandle();
    timeScaleHandle_.reset();
}

// ---- scene ----

GameplayScene::GameplayScene() = default;
GameplayScene::~GameplayScene() = default;

void GameplayScene::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("playbackDebugPanel", playbackDebugPanel);
    f("fadeScreen", fadeScreen)("sceneTransitions", sceneTransitions)("gameDialogManager", gameDialogManager);
    f("tapToPlayScreen", tapToPlayScreen)("tapToPlayUi", tapToPlayUi)("levelProgressWidget",
                                                                      levelProgressWidget);
    f("dragItemGameHost", dragItemGameHost)("musicManager", musicManager)("optionButtons", optionButtons);
}

const PlayableCharacterDef* GameplayScene::PlayableCharacter() const {
    return levelConfig_ ? levelConfig_->PlayableCharacter() : nullptr;
}

const LevelStageInfo* GameplayScene::GetCurrentStageInfo() const {
    return levelProgress_ ? &levelProgress_->CurrentStageInfo() : nullptr;
}

// One-based number of the stage across levels. A level whose global start is 10 reports 13 for its
// stage index 2. Before LevelProgress exists the stage counts as 0. The value follows the current
// stage, so callers must read it before or after a stage change on purpose.
int GameplayScene::EvalStageGlobalTrackingNumber() const {
    const int stage = levelProgress_ ? levelProgress_->CurrentStageIndex() : 0;
    return liveData_->LevelInfo().globalStartStageIndex + stage + 1;
}

void GameplayScene::SetDebugPanelVisible(bool visible) {
    PlaybackDebugPanel* panel = playbackDebugPanel.Get();
    if (!panel) return;
    if (visible)
        panel->Show();
    else
        panel->Hide();
}

bool GameplayScene::IsDebugPanelVisible() const {
    const PlaybackDebugPanel* panel = playbackDebugPanel.Get();
    return panel && panel->IsShown();
}

// First stage that is not disabled: with 0 and 1 disabled out of four, the result is 2. If all are
// disabled, it warns and falls back to 0.
int GameplayScene::FindStartingStageIndex(const LevelRepoModel::LevelInfo& levelInfo) {
    if (levelInfo.disabledStageIndices.empty()) return 0;
    const auto& disabled = levelInfo.disabledStageIndices;
    const int count = static_cast<int>(levelInfo.levelRef->Stages().size());
    for (int i = 0; i < count; ++i)
        if (std::find(disabled.begin(), disabled.end(), i) == disabled.end()) return i;
    engine::Debug::LogWarning("Seems like all the stages in level " + levelInfo.levelRef->UniqueId() +
                              " are disabled, but you still playing it...");
    return 0;
}

// Skips disabled stages after the current one: from stage 1 with stage 2 disabled out of four, the
// result is 3. A result of -1 means no playable stage is left, which OnStageSucceeded takes as the
// end of the level.
int GameplayScene::FindNextStageIndex(const LevelRepoModel::LevelInfo& levelInfo, int currentStage) {
    const auto& disabled = levelInfo.disabledStageIndices;
    const int count = static_cast<int>(levelInfo.levelRef->Stages().size());
    for (int i = currentStage + 1; i < count; ++i)
        if (std::find(disabled.begin(), disabled.end(), i) == disabled.end()) return i;
    return -1;
}

// Keeps the end of the intro and cuts its beginning. A 10 second intro with a limit of 4 starts at
// offset 6, while a limit of 10 or more starts at 0. The graph is then evaluated with a zero step,
// which adds no playing time to the jump.
void GameplayScene::JumpToIntroAndLimitDuration(LevelPlaybackDirector& director, int stageIndex,
                                                float maxDuration) {
    const StagePhaseDef intro{stageIndex, StagePhaseType::StageIntro,
                              StagePhaseInfo::SuccessOptionType::Primary};
    const float duration =
        static_cast<float>(director.LevelStageRegistry().FindStagePhaseInfoOrThrow(intro).Duration());
    const float offset = maxDuration < duration ? duration - maxDuration : 0.f;
    director.JumpTo(intro, offset);
    director.PlayableDirector().playableGraph().Evaluate(0);
}

// Applies to two level ids only. Stage 0 gets the dance-floor loop and stage 1 goes back to the
// common loop; later stages change nothing, so the common loop carries on.
void GameplayScene::TryPlaySpecialIntroMusic(GameplayMusicManager* musicManager,
                                             const GameplayLiveData& liveData) {
    if (!musicManager || !liveData.LevelInfo().levelRef) return;
    const std::string& id = liveData.LevelInfo().levelRef->UniqueId();
    if (id != "Level1-1" && id != "Level1-1-kids") return;
    if (liveData.CurrentStageIndex() == 0)
        musicManager->PlayDanceFloorLoop();
    else if (liveData.CurrentStageIndex() == 1)
        musicManager->PlayCommonLoop();
}

// Without a transition manager the scene never counts as leaving.
bool GameplayScene::IsLeaving() const {
    return sceneTransitions && sceneTransitions->IsPendingSceneChange();
}

void GameplayScene::SetSceneTimeScale(float timeScale) {
    if (timeScaleHandle_) timeScaleHandle_->SetTimeScale(timeScale);
}

// Settles which run this scene plays before Start uses it. The time scale handle and the
// fast-forward manager are created even for a scene that is about to be redirected, and OnDestroy
// releases them in either case.
void GameplayScene::Awake() {
    GameAds::Instance().InitTimeScaleSceneManagement();
    introFastForward_ = std::make_unique<IntroFastForwardManager>(this);
    introFastForward_->SetDisabled(!GameConfigWrapper::GetConfig().speedUpLongIntros);
    timeScaleHandle_ = TimeScaleManager::Instance().ObtainHandle(this);
    sceneParams_ = RetrieveSceneLaunchParams();
    // Preserved live data means a restart and wins over the level index. Otherwise a negative
    // index stands for the player's current level, and a new record is made.
    if (sceneParams_.preservedLiveData) {
        liveData_ = sceneParams_.preservedLiveData;
    } else {
        const int levelIndex = sceneParams_.levelIndex < 0
                                   ? ModelController::Instance().GameData().GetCurrentLevelIndex()
                                   : sceneParams_.levelIndex;
        liveData_ = std::make_shared<GameplayLiveData>(
            levelIndex, ModelController::Instance().LevelRepoModel().GetLevel(levelIndex));
    }
    const auto& info = liveData_->LevelInfo();
    // A level of another gameplay type is handed to the resolver, which opens the scene that fits
    // it. The flag makes Start return early, so nothing is loaded if it still runs before the
    // object is destroyed.
    if (info.levelRef && info.levelRef->LevelGameplayType() != LevelAssetRef::GameplayType::StoryChoice) {
        engine::Debug::LogWarning("Level \"" + info.levelRef->UniqueId() +
                                  "\" isn't compatible with GameplayScene. Resolving proper screen...");
        isRedirected_ = true;
        LevelSceneResolver::ShowScene(nullptr,
                                      LevelSceneResolver::SceneParams::ForLevel(info.globalLevelIndex)
                                          .SkipTapToPlay(sceneParams_.skipTapToPlay));
        engine::Destroy(gameObject());
    }
}

// The first level of a session never opens the rating prompt, because StartLevel raises the run
// counter only once a level has really begun.
bool GameplayScene::HandleScreenOpenSpecialActions() {
    if (ModelController::Instance().GameData().GetLevelRunsPerSession() <= 0) return false;
    return RateService::TryShowRateUs(liveData_->LevelIndex(), *this);
}

// Prepares the screen and loads the level, but leaves play itself to OnLevelLoaded one frame
// later.
void GameplayScene::Start() {
    if (isRedirected_) return;
    GameAds::Instance().HideBanner();
    const bool trimFirstIntro = sceneParams_.trimFirstIntro;
    if (PlaybackDebugPanel* panel = playbackDebugPanel.Get()) {
        panel->Init(*this);
        panel->Hide();
    }
    subscriptions_.push_back(optionButtons.OnOptionSelected.Subscribe(
        [this](const StagePhaseInfo* phase) { OnOptionSelected(phase); }));

    const bool specialOpened = HandleScreenOpenSpecialActions();
    const bool everCompleted = ModelController::Instance().GameData().GetMaxCompletedLevelIndex() >= 0;
    bool skip = sceneParams_.skipTapToPlay;
    // An opened rating prompt overrides a requested skip, so the level then waits for a tap
    // instead of starting behind the prompt.
    if (specialOpened) {
        skip = false;
        if (tapToPlayUi) tapToPlayUi->SetUiVisible(everCompleted);
    } else if (skip) {
        if (tapToPlayScreen) tapToPlayScreen->HideImmediately();
        // Clearing the reference keeps StartLevel from hiding the screen a second time.
        tapToPlayScreen.Reset();
    } else if (tapToPlayUi) {
        tapToPlayUi->SetUiVisible(everCompleted);
    }
    if (tapToPlayUi && tapToPlayUi->IsUiVisible() && sceneParams_.isReturningFromFailRecap)
        tapToPlayUi->ShowFailRecapRosterAndFocus(sceneParams_.failRecapLevelIndex,
                                                 sceneParams_.failRecapStageIndex);

    const auto& levelRef = liveData_->LevelInfo().levelRef;
    if (musicManager) {
        musicManager->Initialize(levelRef->LevelTheme());
        // The engine reference is checked when the delayed call runs, since the music manager may
        // be gone by then. This stop is queued ahead of OnLevelLoaded, which starts the loop
        // itself when the tap is skipped.
        engine::Ref<GameplayMusicManager> music = musicManager;
        CoroutineUtils::InvokeNextFrame(this, [music] {
            if (music) music->StopMusic(MUSIC_STOP_FADE);
        });
    }

    // A prefab that does not load, has no root or lacks the LevelConfiguration component leaves
    // config null, and all three cases end in the exception below.
    engine::Prefab* prefab = levelRef->LevelPrefab().TryLoadResourceObject();
    LevelConfiguration* config = nullptr;
    if (prefab && prefab->Root()) config = prefab->Root()->GetComponent<LevelConfiguration>();
    if (!config)
        throw engine::InvalidOperationException("Failed to load a level at path: \"" +
                                                levelRef->LevelPrefab().ResourcePath() + "\"");
    LevelConfiguration* instance = engine::Instantiate(config);
    engine::Ref<GameplayScene> self = this;
    engine::Ref<LevelConfiguration> levelRefInstance = instance;
    CoroutineUtils::InvokeNextFrame(this, [self, levelRefInstance, skip, trimFirstIntro] {
        if (self && levelRefInstance) self->OnLevelLoaded(levelRefInstance.Get(), skip, trimFirstIntro);
    });
    // The level-start ad is left out after a rating prompt and on launches that skip the tap, such
    // as a restart after a fail.
    if (!specialOpened && !skip)
        CoroutineUtils::InvokeNextFrame(
            this, [] { GameAds::Instance().ShowInterstitial(GameAds::INT_LEVEL_START); });
}

// The order matters: the phase subscriptions need the controller that BuildPlaybackDirector
// creates, and the jump needs both the director and the start stage. The opening frame is in place
// before the scene is revealed. Playback then starts with time held at 0 until StartLevel lets it
// run.
void GameplayScene::OnLevelLoaded(LevelConfiguration* config, bool skipTapToPlayPhase, bool trimFirstIntro) {
    levelConfig_ = config;
    const float firstIntroLimit = trimFirstIntro ? SceneParams::TRIMMED_INTRO_DURATION : UNLIMITED;
    WireGameDialogs(*config);
    BuildPlaybackDirector(*config);
    SubscribePhaseEvents();
    InitLevelProgressWidget();
    const int start = PickStartStage(firstIntroLimit);
    SetUpCharacterSkins(*config);
    JumpToIntroAndLimitDuration(*playbackDirector_, start, firstIntroLimit);
    if (sceneTransitions) sceneTransitions->RevealInitialScene();
    StartPlaybackPaused();
    AwaitTapToPlay(skipTapToPlayPhase);
}

// Without a character the completed-dialog template stays null. The handlers capture this, so
// their subscriptions are kept in subscriptions_ and dropped in OnDestroy.
void GameplayScene::WireGameDialogs(LevelConfiguration& config) {
    if (!gameDialogManager) return;
    const PlayableCharacterDef* character = config.PlayableCharacter();
    engine::GameObject* completedTemplate = nullptr;
    if (character)
        completedTemplate = liveData_->LevelInfo().hasCharacterSwitch
                                ? character->ui.levelCompletedSwitchDialogPrefab.Get()
                                : character->ui.levelCompletedDialogPrefab.Get();
    gameDialogManager->Init(liveData_, sceneTransitions.Get(), completedTemplate, musicManager.Get());
    subscriptions_.push_back(gameDialogManager->OnRevive.Subscribe([this] { ReviveOnCurrentStage(); }));
    // A failed level restarts without the tap and with a shortened first intro.
    subscriptions_.push_back(
        gameDialogManager->OnLevelFailed.Subscribe([this] { RestartLevel(true, true); }));
    subscriptions_.push_back(gameDialogManager->OnLevelCompleted.Subscribe([this] {
        if (sceneTransitions) ProceedToNextScreen(*sceneTransitions, liveData_->LevelIndex());
    }));
    subscriptions_.push_back(gameDialogManager->OnShowRandomFailRecap.Subscribe([this](bool requireAdWatch) {
        if (sceneTransitions) ShowRandomFailRecap(*sceneTransitions, liveData_->LevelIndex(), requireAdWatch);
    }));
}

// The live data may come from an earlier attempt, so its stage is set to 0 to agree with the newly
// built LevelProgress.
void GameplayScene::BuildPlaybackDirector(LevelConfiguration& config) {
    playbackDirector_ = std::make_unique<LevelPlaybackDirector>(config);
    liveData_->SetCurrentStageIndex(0);
    levelProgress_ = std::make_unique<LevelProgress>(playbackDirector_->LevelStageRegistry());
    levelPhaseController_ = std::make_unique<LevelPhaseController>(*playbackDirector_);
}

void GameplayScene::SubscribePhaseEvents() {
    auto& pc = *levelPhaseController_;
    subscriptions_.push_back(
        pc.OnStageIntroStarted.Subscribe([this](const StagePhaseDef& d) { OnStageIntroPhaseStarted(d); }));
    subscriptions_.push_back(
        pc.OnStageIntroFinished.Subscribe([this](const StagePhaseDef& d) { OnStageIntroPhaseFinished(d); }));
    subscriptions_.push_back(
        pc.OnStageFailed.Subscribe([this](const StagePhaseDef& d) { OnStageFailed(d); }));
    subscriptions_.push_back(
        pc.OnStageSucceeded.Subscribe([this](const StagePhaseDef& d) { OnStageSucceeded(d); }));
    subscriptions_.push_back(
        pc.OnRevealStageType.Subscribe([this](const StagePhaseDef& d) { OnRevealStageType(d); }));
}

void GameplayScene::InitLevelProgressWidget() {
    if (levelProgressWidget)
        levelProgressWidget->Init(liveData_->LevelIndex() + 1,
                                  static_cast<int>(liveData_->LevelInfo().levelRef->Stages().size()));
}

// Returns the first playable stage. When it is not stage 0, the progress and the live data are
// moved to it one frame later, and the intro jump is repeated then. The controller is first told
// to ignore the finish of the state it was in, because the jump leaves that state early.
int GameplayScene::PickStartStage(float firstIntroLimit) {
    const int start = FindStartingStageIndex(liveData_->LevelInfo());
    if (start > 0) {
        engine::Ref<GameplayScene> self = this;
        CoroutineUtils::InvokeNextFrame(this, [self, start, firstIntroLimit] {
            if (!self || !self->playbackDirector_) return;
            self->levelProgress_->ForceSetCurrentStage(start);
            self->liveData_->SetCurrentStageIndex(start);
            self->levelPhaseController_->IgnoreCurrentStateFinishIfExist();
            JumpToIntroAndLimitDuration(*self->playbackDirector_, start, firstIntroLimit);
        });
    }
    return start;
}

// Works on the transform of the loaded level, so it has to wait for the instance. OnDestroy
// disposes the manager.
void GameplayScene::SetUpCharacterSkins(LevelConfiguration& config) {
    characterSkinManager_ = std::make_unique<game::CharacterSkinManager>(*config.transform());
    characterSkinManager_->UseUserSkins();
    characterSkinManager_->SetAutoSyncWithCurrentModelSkinEnabled(true);
}

// The scale goes to 0 before Play, so the timeline is running but does not advance until
// StartLevel sets the scale to 1.
void GameplayScene::StartPlaybackPaused() {
    SetSceneTimeScale(0.f);
    GameAds::Instance().TrackStageStarted(EvalStageGlobalTrackingNumber());
    playbackDirector_->Play();
}

void GameplayScene::AwaitTapToPlay(bool skipTapToPlayPhase) {
    if (skipTapToPlayPhase) {
        StartLevel();
    } else if (tapToPlayScreen) {
        tapSubscription_ = tapToPlayScreen->OnUserTap.Subscribe([this] { StartLevel(); });
    }
}

// Begins real play, either from the user's tap or directly when the tap is skipped. Dropping the
// subscription first means further taps cannot start the level again.
void GameplayScene::StartLevel() {
    tapSubscription_.Reset();
    if (tapToPlayScreen) tapToPlayScreen->Hide();
    tapToPlayScreen.Reset();
    SetSceneTimeScale(1.f);
    GameAnalytics::TrackLevelStart(EvalStageGlobalTrackingNumber());
    // The common loop comes first because the special music may replace it at once, as it does on
    // stage 0 of the opening level.
    if (musicManager) musicManager->PlayCommonLoop();
    TryPlaySpecialIntroMusic(musicManager.Get(), *liveData_);
    StartIntro(liveData_->CurrentStageIndex());
    GameAds::Instance().ShowBanner();
    // HandleScreenOpenSpecialActions reads this counter when a later level scene opens.
    ModelController::Instance().GameData().IncrementLevelRunsPerSession();
    engine::Debug::Log(fmt::format("Level {0} \"{1}\" started", liveData_->LevelIndex() + 1,
                                   liveData_->LevelInfo().levelRef->UniqueId()));
}

// Reached from StartLevel and from the controller's intro event. A second call for the same intro
// changes little, since a running fast-forward ignores it and the widget is given the same state.
void GameplayScene::StartIntro(int stageIndex) {
    const StagePhaseDef intro{stageIndex, StagePhaseType::StageIntro,
                              StagePhaseInfo::SuccessOptionType::Primary};
    const StagePhaseInfo& phase = playbackDirector_->LevelStageRegistry().FindStagePhaseInfoOrThrow(intro);
    if (!phase.forbidIntroFastForward) introFastForward_->StartFastForward(*playbackDirector_, stageIndex);
    if (levelProgressWidget)
        levelProgressWidget->UpdateState(stageIndex, LevelProgressWidget::StageState::Current);
}

void GameplayScene::OnStageIntroPhaseStarted(const StagePhaseDef& def) {
    StartIntro(def.stageIndex);
}

// Holds the timeline at the end of the intro until the player decides the stage. The fast-forward
// is stopped first, so the choice is not shown at a raised time scale.
void GameplayScene::OnStageIntroPhaseFinished(const StagePhaseDef& def) {
    liveData_->SetMaxCompletedIntroIndex(liveData_->CurrentStageIndex());
    introFastForward_->StopFastForward();
    playbackDirector_->Stop();
    const LevelStageInfo& stage =
        playbackDirector_->LevelStageRegistry().Stages().at(static_cast<size_t>(def.stageIndex));
    // A stage with a drag-item win phase runs the puzzle in place of the option buttons. Without a
    // host for the puzzle it falls back to the buttons.
    const StagePhaseInfo* puzzle = stage.TryFindWinPhase(StagePhaseInfo::SuccessOptionType::DragItemGame);
    if (puzzle && dragItemGameHost) {
        // The puzzle can finish much later, so its callback checks that the scene and the director
        // still exist. It keeps its own copy of the stage index and goes straight to the success
        // phase of the puzzle.
        engine::Ref<GameplayScene> self = this;
        const int stageIndex = def.stageIndex;
        dragItemGameHost->StartDragGame(puzzle->digLevel.Get(), liveData_->LevelInfo().levelRef->UniqueId(),
                                        EvalStageGlobalTrackingNumber(), [self, stageIndex] {
                                            if (!self || !self->playbackDirector_) return;
                                            self->playbackDirector_->MoveTo(
                                                stageIndex, StagePhaseType::StageSuccess,
                                                StagePhaseInfo::SuccessOptionType::DragItemGame);
                                            self->playbackDirector_->Play();
                                        });
        return;
    }
    ShowOptions();
}

void GameplayScene::ShowOptions() {
    const int stage = liveData_->CurrentStageIndex();
    optionButtons.ShowButtons(
        liveData_, playbackDirector_->LevelStageRegistry().Stages().at(static_cast<size_t>(stage)));
    // Must follow ShowButtons, which compares this maximum with the current stage. Raised earlier,
    // it would make each choice look already seen, and no fake premium option would be offered.
    liveData_->SetMaxSeenChoiceIndex(stage);
    engine::Debug::Log(fmt::format("Stage {0} choice shown", stage + 1));
}

void GameplayScene::HideOptions() {
    optionButtons.HideButtons(0);
}

void GameplayScene::OnOptionSelected(const StagePhaseInfo* stagePhase) {
    // A choice that arrives while the scene is already on its way out changes nothing.
    if (!stagePhase || IsLeaving() || !playbackDirector_) return;
    // The kind of phase behind the button tells right from wrong: a success phase is a correct
    // choice and anything else counts as wrong.
    const bool correct = stagePhase->phaseType == StagePhaseType::StageSuccess;
    GameAnalytics::TrackStageChoice(EvalStageGlobalTrackingNumber(), correct);
    engine::Debug::Log(fmt::format("Stage {0} choice: {1}", liveData_->CurrentStageIndex() + 1,
                                   correct ? "correct" : "wrong"));
    // With this setting on, the ad comes between the choice and its outcome. The result passed to
    // the ad callback is ignored, so the story goes on after a short delay whether or not an ad
    // was shown. The scene is checked again after each wait.
    if (GameConfigWrapper::GetConfig().useAfterChoiceInterPlacements) {
        engine::Ref<GameplayScene> self = this;
        GameAds::Instance().ShowInterstitial(
            GameAds::INT_STAGE_CHOICE, engine::Ref<engine::Object>(this), [self, stagePhase, correct](bool) {
                if (!self) return;
                CoroutineUtils::InvokeDelayed(self.Get(), AFTER_CHOICE_DELAY, [self, stagePhase, correct] {
                    if (self) self->ContinueWithChoice(stagePhase, correct);
                });
            });
        return;
    }
    ContinueWithChoice(stagePhase, correct);
}

// The phase's special handler, if it has one, runs before the timeline moves to the outcome.
void GameplayScene::ContinueWithChoice(const StagePhaseInfo* stagePhase, bool correct) {
    if (stagePhase->specialHandler)
        stagePhase->specialHandler->OnPhaseStarted(liveData_->LevelIndex(), liveData_->CurrentStageIndex(),
                                                   *stagePhase);
    if (correct)
        GoSuccessStage(*stagePhase);
    else
        GoFailStage();
}

// Play is needed because the timeline was stopped when the intro finished. The stage itself does
// not change here; that waits for OnStageSucceeded at the end of the phase.
void GameplayScene::GoSuccessStage(const StagePhaseInfo& stagePhase) {
    SetSceneTimeScale(1.f);
    playbackDirector_->Play();
    playbackDirector_->MoveTo(liveData_->CurrentStageIndex(), StagePhaseType::StageSuccess,
                              stagePhase.successOptionType);
    levelProgress_->SetCurrentStagePassState(StagePassState::Passed);
}

// The fail is marked as watched when it starts to play, so leaving in the middle of it does not
// undo the mark.
void GameplayScene::GoFailStage() {
    ModelController::Instance().FailRecapModel().SetFailWatched(liveData_->LevelIndex(),
                                                                liveData_->CurrentStageIndex());
    SetSceneTimeScale(1.f);
    playbackDirector_->Play();
    playbackDirector_->MoveTo(liveData_->CurrentStageIndex(), StagePhaseType::StageFail,
                              StagePhaseInfo::SuccessOptionType::Primary);
    levelProgress_->SetCurrentStagePassState(StagePassState::Failed);
}

void GameplayScene::OnRevealStageType(const StagePhaseDef& def) {
    if (levelProgressWidget)
        levelProgressWidget->UpdateState(def.stageIndex, def.phaseType == StagePhaseType::StageSuccess
                                                             ? LevelProgressWidget::StageState::Completed
                                                             : LevelProgressWidget::StageState::Failed);
    // The markers are shown before the delayed hide is requested, so the player can see which
    // answers were right while the panel is still up.
    optionButtons.RevealButtonTypes();
    optionButtons.HideButtons(REVEAL_HIDE_DELAY);
}

// Closes the finished stage and moves to the next playable one, or ends the level if there is
// none. The event must belong to the current stage: an event for stage 1 while stage 2 is current
// throws, because going on would report and advance the wrong stage.
void GameplayScene::OnStageSucceeded(const StagePhaseDef& def) {
    if (liveData_->CurrentStageIndex() != def.stageIndex)
        throw engine::InvalidOperationException(
            fmt::format("Current stage index ({0}) ", liveData_->CurrentStageIndex()) +
            fmt::format("doesn't match to the index of the succeeded stage ({0}). ", def.stageIndex) +
            "Seems like something is wrong with the level timeline.");
    // Reported before the stage index moves. With a global start of 10, passing stage 2 reports 13
    // here, and the start reported below is 14 if stage 3 follows.
    GameAnalytics::TrackLevelComplete(EvalStageGlobalTrackingNumber());
    ModelController::Instance().FailRecapModel().InvalidateUnwatchedFailCount();
    optionButtons.HideButtons(0);
    const int next = FindNextStageIndex(liveData_->LevelInfo(), liveData_->CurrentStageIndex());
    if (levelProgressWidget)
        levelProgressWidget->UpdateState(liveData_->CurrentStageIndex(),
                                         LevelProgressWidget::StageState::Completed);
    engine::Debug::Log(fmt::format("Stage {0} passed", def.stageIndex + 1));
    if (next < 0) {
        OnLevelCompleted();
        return;
    }
    // Both records of the stage index move before the calls below, since the tracking number reads
    // LevelProgress and the music choice reads the live data.
    levelProgress_->ForceSetCurrentStage(next);
    liveData_->SetCurrentStageIndex(next);
    playbackDirector_->MoveTo(next, StagePhaseType::StageIntro, StagePhaseInfo::SuccessOptionType::Primary);
    TryPlaySpecialIntroMusic(musicManager.Get(), *liveData_);
    GameAnalytics::TrackLevelStart(EvalStageGlobalTrackingNumber());
    GameAds::Instance().TrackStageStarted(EvalStageGlobalTrackingNumber());
    GameAds::Instance().ShowBanner();
    // This placement is used only when the after-choice one is off, so a stage does not ask for an
    // ad at both points.
    if (!GameConfigWrapper::GetConfig().useAfterChoiceInterPlacements)
        GameAds::Instance().ShowInterstitial(GameAds::INT_STAGE_COMPLETED);
}

// Freezes the scene behind the game-over dialog. The timeline is stopped and time is held at 0
// until a revive starts both again or a restart reloads the scene.
void GameplayScene::OnStageFailed(const StagePhaseDef& def) {
    GameAnalytics::TrackLevelFail(EvalStageGlobalTrackingNumber());
    playbackDirector_->Stop();
    SetSceneTimeScale(0.f);
    if (levelProgressWidget)
        levelProgressWidget->UpdateState(def.stageIndex, LevelProgressWidget::StageState::Failed);
    optionButtons.HideButtons(0);
    GameAds::Instance().HideBanner();
    // A revive is offered only past the first playable stage. With stage 0 disabled the level
    // starts at 1, so failing stage 1 allows no revive and failing stage 2 does.
    const bool allowRevive = FindStartingStageIndex(liveData_->LevelInfo()) < liveData_->CurrentStageIndex();
    engine::Debug::Log(
        fmt::format("Stage {0} failed{1}", def.stageIndex + 1, allowRevive ? "" : " (no revive)"));
    if (gameDialogManager) gameDialogManager->ShowGameOver(allowRevive);
}

// Replays the intro of the failed stage inside the same scene, so the stage index and the rest of
// the run stay as they are. Dialogs and buttons go away at once, while the timeline jump waits for
// the middle of the fade.
void GameplayScene::ReviveOnCurrentStage() {
    // A revive that arrives while the scene is already on its way out changes nothing.
    if (IsLeaving() || !playbackDirector_) return;
    if (auto* audio = AudioManager::instance()) audio->PlayPlayerRevived();
    if (musicManager) musicManager->PlayCommonLoop();
    // The jump leaves the fail phase, so the controller is told beforehand to ignore that state's
    // finish.
    levelPhaseController_->IgnoreCurrentStateFinishIfExist();
    optionButtons.HideButtons(0);
    if (gameDialogManager) gameDialogManager->HideAll();
    const int stage = liveData_->CurrentStageIndex();
    engine::Debug::Log(fmt::format("Stage {0} revived", stage + 1));
    engine::Ref<GameplayScene> self = this;
    // Runs when the cross-fade calls it, or immediately if there is no fade screen. The scene may
    // have gone in the meantime, hence the checks through the engine reference.
    auto midFade = [self, stage] {
        if (!self || !self->playbackDirector_) return;
        // A configured limit of 0 or less means the whole intro is played again.
        const float limit = GameConfigWrapper::GetConfig().reviveMaxIntroDuration;
        JumpToIntroAndLimitDuration(*self->playbackDirector_, stage, limit > 0 ? limit : UNLIMITED);
        self->playbackDirector_->Play();
        self->SetSceneTimeScale(1.f);
        // Clears the failed state, so the stage is open for a new choice.
        self->levelProgress_->SetCurrentStagePassState(StagePassState::WaitingForDecision);
        if (self->levelProgressWidget)
            self->levelProgressWidget->UpdateState(stage, LevelProgressWidget::StageState::Current);
        GameAnalytics::TrackLevelStart(self->EvalStageGlobalTrackingNumber());
        GameAds::Instance().ShowBanner();
    };
    if (fadeScreen)
        fadeScreen->AnimateCrossFade(midFade);
    else
        midFade();
}

// Reloads the scene with the same live data. A second request while a scene change is pending is
// ignored.
void GameplayScene::RestartLevel(bool skipTapToPlay, bool trimFirstIntro) {
    if (IsLeaving()) return;
    engine::Debug::Log(fmt::format("Level {0} restarted", liveData_->LevelIndex() + 1));
    auto params =
        SceneParams::WithLiveData(liveData_).SkipTapToPlay(skipTapToPlay).TrimFirstIntro(trimFirstIntro);
    // The record must be stored before the restart is scheduled, because the reloaded scene reads
    // it in Awake.
    GameplayLaunchRecord::Store(std::move(params));
    if (sceneTransitions) sceneTransitions->ScheduleSceneRestart();
}

// Saves the player's progress before the completed dialog opens, so the result does not depend on
// how that dialog is closed.
void GameplayScene::OnLevelCompleted() {
    playbackDirector_->Stop();
    SetSceneTimeScale(0.f);
    GameData& data = ModelController::Instance().GameData();
    const int levelIndex = liveData_->LevelIndex();
    data.TryUpdateMaxCompletedLevelIndex(levelIndex);
    // Only finishing the newest unlocked level opens another one. With 4 as the highest unlocked,
    // completing 4 unlocks 5, while replaying 2 unlocks nothing. The final level has no successor
    // to unlock.
    if (levelIndex == data.GetMaxUnlockedLevelIndex() &&
        !ModelController::Instance().LevelRepoModel().IsFinalLevelIndex(levelIndex))
        data.IncrementMaxUnlockedLevelIndex();
    GameAds::Instance().HideBanner();
    engine::Debug::Log(fmt::format("Level {0} completed", levelIndex + 1));
    if (!gameDialogManager) return;
    LevelCompletedDialog* dialog = gameDialogManager->ShowLevelCompleted();
    // A level may force a skin for the dialog. Its id has to exist in the skin model, otherwise
    // the lookup throws.
    if (CharacterSkinDef* skin = levelConfig_ ? levelConfig_->ForceUiCharacterSkin() : nullptr)
        dialog->UseCharacterSkin(
            &ModelController::Instance().CharacterSkinModel().FindSkinOrThrow(skin->SkinId()));
}

// Takes everything it needs as arguments, so it can also run from the fail recap after this scene
// has gone. The final level leads to the ending and leaves the current level index alone.
// Otherwise the index is raised first and then read back for the launch.
void GameplayScene::ProceedToNextScreen(ISceneTransitionManager& sceneTransitions, int levelIndex) {
    auto& model = ModelController::Instance();
    if (model.LevelRepoModel().IsFinalLevelIndex(levelIndex)) {
        TheEndScene::ShowScene(sceneTransitions);
        return;
    }
    model.GameData().IncrementCurrentLevelIndex();
    LevelSceneResolver::ShowScene(
        &sceneTransitions, LevelSceneResolver::SceneParams::ForLevel(model.GameData().GetCurrentLevelIndex())
                               .SkipTapToPlay(false));
}

// Shows a fail the player has not watched yet on the way to the next screen.
void GameplayScene::ShowRandomFailRecap(ISceneTransitionManager& sceneTransitions, int levelIndex,
                                        bool requireAdWatch) {
    auto [record, stageIndex] = ModelController::Instance().FailRecapModel().GetRandomUnwatchedFail();
    FailRecapScene::SceneParams params;
    params.levelIndex = record.levelIndex;
    params.stageIndex = stageIndex;
    params.showAdBeforePlayback = requireAdWatch;
    // Captures only the level index and no scene pointer, since this scene has been left by the
    // time the recap completes. The recap supplies its own transition manager.
    params.completionAction = [levelIndex](ISceneTransitionManager& transitions, bool) {
        ProceedToNextScreen(transitions, levelIndex);
    };
    FailRecapScene::ShowScene(sceneTransitions, std::move(params));
}

// First half of a debug jump: clears whatever the current phase left open, such as buttons,
// dialogs, the fast-forward and the puzzle, before the timeline moves. FinishDebugJump must follow
// the jump.
void GameplayScene::PrepareDebugJump() {
    levelPhaseController_->IgnoreCurrentStateFinishIfExist();
    optionButtons.HideButtons(0);
    if (gameDialogManager) gameDialogManager->HideAll();
    introFastForward_->StopFastForward();
    if (dragItemGameHost) dragItemGameHost->StopDragGame();
}

// Second half of a debug jump. Playback and the time scale are restored because the jump may start
// from a failed stage, where both were halted.
void GameplayScene::FinishDebugJump() {
    playbackDirector_->Play();
    SetSceneTimeScale(1.f);
    TryPlaySpecialIntroMusic(musicManager.Get(), *liveData_);
}

// Steps to the very next stage, disabled or not, unlike normal play. The skipped intro is recorded
// as completed. From the last stage it finishes the level as if that stage had been passed.
void GameplayScene::GoNextStageDebug() {
    if (!playbackDirector_) return;
    const int count = static_cast<int>(playbackDirector_->LevelStageRegistry().Stages().size());
    const int next = levelProgress_->CurrentStageIndex() + 1;
    if (next < count) {
        levelProgress_->IncrementCurrentStage();
        liveData_->SetCurrentStageIndex(next);
        liveData_->SetMaxCompletedIntroIndex(next - 1);
        PrepareDebugJump();
        playbackDirector_->JumpTo(next, StagePhaseType::StageIntro);
        FinishDebugJump();
        return;
    }
    ModelController::Instance().FailRecapModel().InvalidateUnwatchedFailCount();
    // Keeps both stage records on the last valid index; with five stages that is 4.
    levelProgress_->ForceSetCurrentStage(count - 1);
    liveData_->SetCurrentStageIndex(count - 1);
    OnLevelCompleted();
}

// Does nothing on stage 0. The maxima in the live data keep their values when going back.
void GameplayScene::GoPrevStageDebug() {
    if (!playbackDirector_ || levelProgress_->CurrentStageIndex() <= 0) return;
    levelProgress_->DecrementCurrentStage();
    liveData_->SetCurrentStageIndex(levelProgress_->CurrentStageIndex());
    PrepareDebugJump();
    playbackDirector_->JumpTo(levelProgress_->CurrentStageIndex(), StagePhaseType::StageIntro);
    FinishDebugJump();
}

// Resets the pass state as well, since the stage may already have been passed or failed.
void GameplayScene::RestartStageDebug() {
    if (!playbackDirector_) return;
    PrepareDebugJump();
    playbackDirector_->JumpTo(levelProgress_->CurrentStageIndex(), StagePhaseType::StageIntro);
    FinishDebugJump();
    levelProgress_->SetCurrentStagePassState(StagePassState::WaitingForDecision);
}

// Drives the timeline by hand with the frame time. The director does not exist until OnLevelLoaded
// has run, so earlier frames do nothing.
void GameplayScene::Update() {
    if (playbackDirector_) playbackDirector_->Update(engine::Time::deltaTime());
}

void GameplayScene::OnDisable() {
    GameAds::Instance().HideBanner();
}

// Also runs for a redirected scene that never loaded a level, hence the null checks. Freeing the
// handle ends this scene's hold on the time scale, which is 0 when the scene is left from a result
// dialog.
void GameplayScene::OnDestroy() {
    GameAds::Instance().DeinitTimeScaleSceneManagement();
    if (timeScaleHandle_) timeScaleHandle_->TryFreeHandle();
    timeScaleHandle_.reset();
    if (introFastForward_) introFastForward_->Dispose();
    if (characterSkinManager_) characterSkinManager_->Dispose();
    characterSkinManager_.reset();
    // The handlers capture a raw this, so they are dropped here and later events cannot reach the
    // destroyed scene.
    subscriptions_.clear();
    tapSubscription_.Reset();
}

}  // namespace game
