/*
 * Runs a dance level from scene launch to the move to the next screen. Awake turns the launch
 * parameters into live data and loads the level's content, or redirects when the level is of
 * another gameplay type. Start builds the playback director, skins and music on that content and
 * enters the first state. From then on Update advances the state manager and the director, which
 * revives and stage jumps must reset together. When a level ends, the static ShowNextLevelOrEnd
 * picks the next screen, directly or after a fail recap.
 */
#include "game/Scenes/DanceGame/DanceGameScene.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "game/CharacterSkins/CharacterSkinManager.h"
#include "game/Common/LevelSceneResolver.h"
#include "game/Common/SceneTransitions/SceneLaunchRecord.h"
#include "game/Model/FailRecapModel.h"
#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/DanceGame/DanceState/DanceStateFactory.h"
#include "game/Scenes/DanceGame/Debug/DancePlaybackDebugPanel.h"
#include "game/Scenes/DanceGame/RequireReference.h"
#include "game/Scenes/FailRecap/FailRecapScene.h"
#include "game/Scenes/TheEnd/TheEndScene.h"
#include "game/Services/Ads/GameAds.h"
#include "game/Services/RateUs/RateService.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace game {

// --- Launch record ----------------------------------------------------------------------------

DanceGameScene::SceneParams DanceGameScene::SceneParams::ForLevel(int danceLevelIndex) {
    SceneParams params;
    params.levelIndex = danceLevelIndex;
    return params;
}

// The record is shared, not rebuilt, so its level and its revive flag carry over into the new
// scene. Awake prefers it to a level index; Start still sets the stage anew.
DanceGameScene::SceneParams DanceGameScene::SceneParams::WithLiveData(
    std::shared_ptr<DanceGameLiveData> liveData) {
    SceneParams params;
    params.preservedLiveData = std::move(liveData);
    return params;
}

// The trailing & limits the call to a named object, so the returned reference cannot outlive a
// temporary.
DanceGameScene::SceneParams& DanceGameScene::SceneParams::ReturnFromFailRecap(int levelIndex,
                                                                              int stageIndex) & {
    isReturningFromFailRecap = true;
    failRecapLevelIndex = levelIndex;
    failRecapStageIndex = stageIndex;
    return *this;
}

namespace {
using DanceLaunchRecord = SceneLaunchRecord<DanceGameScene::SceneParams>;
}

void DanceGameScene::ShowScene(SceneParams sceneParams) {
    DanceLaunchRecord::ShowScene(SCENE_NAME, std::move(sceneParams));
}

void DanceGameScene::ShowScene(ISceneTransitionManager& sceneTransitions, SceneParams sceneParams) {
    DanceLaunchRecord::ShowScene(sceneTransitions, SCENE_NAME, std::move(sceneParams));
}

DanceGameScene::SceneParams DanceGameScene::RetrieveSceneLaunchParams() {
    // Without a pending launch record the scene starts from default parameters.
    return DanceLaunchRecord::Retrieve().value_or(SceneParams{});
}

bool DanceGameScene::HasPendingSceneParams() {
    return DanceLaunchRecord::HasPending();
}

// --- Stage helpers ----------------------------------------------------------------------------

namespace {

int StageCountOf(const LevelRepoModel::LevelInfo& levelInfo) {
    return levelInfo.levelRef ? static_cast<int>(levelInfo.levelRef->Stages().size()) : 0;
}

bool IsDisabled(const LevelRepoModel::LevelInfo& levelInfo, int stage) {
    const auto& d = levelInfo.disabledStageIndices;
    return std::find(d.begin(), d.end(), stage) != d.end();
}

std::string UniqueIdOf(const LevelRepoModel::LevelInfo& levelInfo) {
    return levelInfo.levelRef ? levelInfo.levelRef->UniqueId() : std::string();
}

}  // namespace

// Gives the first stage that is not disabled: with stages 0 and 1 of 4 disabled, the run starts at
// 2. If none is left it warns and falls back to 0, so callers always get an index.
int DanceGameScene::FindStartingStageIndex(const LevelRepoModel::LevelInfo& levelInfo) {
    if (levelInfo.disabledStageIndices.empty()) return 0;
    for (int i = 0; i < StageCountOf(levelInfo); ++i)
        if (!IsDisabled(levelInfo, i)) return i;
    engine::Debug::LogWarning("Seems like all the stages in level " + UniqueIdOf(levelInfo) +
                              " are disabled, but you still playing it...");
    return 0;
}

// Disabled stages are stepped over: with 4 stages and stage 2 disabled, stage 1 leads to 3. After
// the last usable stage the result is -1, which callers must handle before using it as an index.
int DanceGameScene::FindNextStageIndex(const LevelRepoModel::LevelInfo& levelInfo, int currentStage) {
    for (int i = currentStage + 1; i < StageCountOf(levelInfo); ++i)
        if (!IsDisabled(levelInfo, i)) return i;
    return -1;
}

void DanceGameScene::JumpToIntroAndLimitDuration(DanceLevelPlaybackDirector& playbackDirector, int stageIndex,
                                                 float maxDuration) {
    const DancePhaseDef intro{DancePhaseType::StageIntro, stageIndex};
    const float d = playbackDirector.GetPhaseDuration(intro);
    // Cuts the intro from its start so that its end still plays: an intro of 5 seconds limited to
    // 2 is entered at offset 3. A limit at or above the full length gives offset 0.
    const double offset = maxDuration < d ? static_cast<double>(d - maxDuration) : 0.0;
    playbackDirector.JumpTo(intro, offset);
    // Evaluated after the jump, so that it is the new position that gets evaluated.
    playbackDirector.ForceEvaluate();
}

// --- Life -------------------------------------------------------------------------------------

void DanceGameScene::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("cameraController", cameraController)("danceCameraShaker", danceCameraShaker);
    f("sceneTransitions", sceneTransitions)("levelContentHost", levelContentHost)("danceGameUi", danceGameUi);
    f("debugPlaybackPanel", debugPlaybackPanel)("musicManager", musicManager);
}

void DanceGameScene::Awake() {
    GameAds::Instance().InitTimeScaleSceneManagement();
    sceneParams_ = RetrieveSceneLaunchParams();
    if (sceneParams_.preservedLiveData) {
        liveData_ = sceneParams_.preservedLiveData;
    } else {
        ModelController& model = ModelController::Instance();
        int levelIndex = sceneParams_.levelIndex;
        // A negative index stands for the player's current level.
        if (levelIndex < 0) levelIndex = model.GameData().GetCurrentLevelIndex();
        liveData_ =
            std::make_shared<DanceGameLiveData>(levelIndex, model.LevelRepoModel().GetLevel(levelIndex));
    }
    const LevelAssetRef* level = liveData_->levelInfo.levelRef.Get();
    // A level without an asset reference fails this test as well and takes the redirect below.
    if (level && level->LevelGameplayType() == LevelAssetRef::GameplayType::DanceBattle) {
        engine::Prefab* prefab = level->LevelPrefab().TryLoadResourceObject();
        if (!prefab)
            throw std::runtime_error("Failed to load a level at path: \"" +
                                     level->LevelPrefab().ResourcePath() + "\"");
        engine::GameObject* content = engine::Instantiate(prefab->Root(), levelContentHost.Get());
        content->SetActive(true);
        levelContent_ = content->GetComponent<DanceLevel00>();
        if (!levelContent_)
            throw std::runtime_error("Level at path \"" + level->LevelPrefab().ResourcePath() +
                                     "\" is not a dance level: its root has no DanceLevel00.");
        return;
    }
    // Start and Update return early on this flag, since a redirected scene has no level content or
    // director to work with.
    isRedirected_ = true;
    engine::Debug::LogWarning("Level \"" + UniqueIdOf(liveData_->levelInfo) +
                              "\" isn't compatible with GameplayScene. Resolving proper screen...");
    LevelSceneResolver::ShowScene(
        nullptr, LevelSceneResolver::SceneParams::ForLevel(liveData_->levelInfo.globalLevelIndex)
                     .SkipTapToPlay(sceneParams_.skipTapToPlay));
    engine::Destroy(gameObject());
}

void DanceGameScene::Start() {
    // A level that failed to load has raised already; the scene then stays as it is.
    if (isRedirected_ || !levelContent_) return;
    GameAds::Instance().HideBanner();
    DanceLevel00& level = *levelContent_;
    // Built before the steps below that need it: the config check takes its stage count, and the
    // jump to the intro moves it.
    playbackDirector_ = std::make_unique<DanceLevelPlaybackDirector>(
        RequireReference(level, level.GetPlaybackDirector(), "playableDirector"),
        RequireReference(level, level.GetSignalReceiver(), "signalReceiver"));
    level.ValidateLevelConfig(playbackDirector_->GetTotalStageCount());
    if (debugPlaybackPanel) {
        debugPlaybackPanel->Init(*this);
        debugPlaybackPanel->Hide();
    }
    characterSkinManager_ = std::make_shared<CharacterSkinManager>(*level.transform());
    characterSkinManager_->UseUserSkins();
    characterSkinManager_->SetAutoSyncWithCurrentModelSkinEnabled(true);
    if (danceGameUi) danceGameUi->Init(*liveData_);
    AudioManager* audio = AudioManager::instance();
    // A null music manager is allowed; the music calls then do nothing.
    musicManager.Init(audio ? audio->Music() : nullptr, level.GetIntroMusic(), level.GetDanceMusic());
    if (cameraController && danceCameraShaker)
        cameraController->AddCamTransformProcessor(danceCameraShaker.Get());
    const int stage = FindStartingStageIndex(liveData_->levelInfo);
    // Stored before the first state is resolved, because that state is made from this scene and
    // its live data. This also replaces the stage in a record carried over from an earlier scene.
    liveData_->stageIndex = stage;
    // The largest float as the limit means that the intro is not shortened.
    JumpToIntroAndLimitDuration(*playbackDirector_, stage, std::numeric_limits<float>::max());
    danceStateManager_.SetState(DanceStateFactory::ResolvePreGameState(*this));
    // Comes last, so the reveal is requested when the level already stands at its intro with a
    // state set.
    if (sceneTransitions) sceneTransitions->RevealInitialScene();
}

void DanceGameScene::Update() {
    if (isRedirected_) return;
    const float dt = engine::Time::deltaTime();
    // The state runs before the director, so a change it makes to playback takes effect in the
    // same frame's director update.
    danceStateManager_.Update(dt);
    if (playbackDirector_) playbackDirector_->Update(dt);
}

void DanceGameScene::OnDisable() {
    GameAds::Instance().HideBanner();
}

void DanceGameScene::OnDestroy() {
    // Pairs with the call in Awake, which a redirected scene makes too, so it does not depend on
    // the level having loaded.
    GameAds::Instance().DeinitTimeScaleSceneManagement();
    if (characterSkinManager_) characterSkinManager_->Dispose();
    characterSkinManager_.reset();
    if (cameraController && danceCameraShaker)
        cameraController->RemoveCamTransformProcessor(danceCameraShaker.Get());
}

// --- Level end, revive, recap -----------------------------------------------------------------

void DanceGameScene::ShowNextLevelOrEnd(ISceneTransitionManager& transitions, int completedLevelIndex) {
    ModelController& model = ModelController::Instance();
    if (model.LevelRepoModel().IsFinalLevelIndex(completedLevelIndex)) {
        TheEndScene::ShowScene(transitions);
        return;
    }
    model.GameData().IncrementCurrentLevelIndex();
    LevelSceneResolver::ShowScene(
        &transitions, LevelSceneResolver::SceneParams::ForLevel(model.GameData().GetCurrentLevelIndex())
                          .SkipTapToPlay(false));
}

void DanceGameScene::OnLevelCompleted() {
    if (sceneTransitions) ShowNextLevelOrEnd(*sceneTransitions, liveData_->levelIndex);
}

// Restarts a stage within the running scene and keeps its live data. The old state is reset and
// updated with zero time before playback stops and the new intro state is set. The jump comes
// last, so introMaxDuration decides where the intro resumes, whatever the state change did to the
// director.
void DanceGameScene::ReviveOnStage(int stageIndex, float introMaxDuration) {
    liveData_->wasUserRevived = true;
    danceStateManager_.ResetState();
    danceStateManager_.Update(0);
    if (playbackDirector_) playbackDirector_->Stop();
    danceStateManager_.SetState(DanceStateFactory::ResolveStageIntroState(*this, stageIndex));
    danceStateManager_.Update(0);
    if (playbackDirector_) JumpToIntroAndLimitDuration(*playbackDirector_, stageIndex, introMaxDuration);
}

void DanceGameScene::ShowRandomFailRecap(bool requireAdWatch) {
    if (!sceneTransitions) return;
    auto [record, stageIndex] = ModelController::Instance().FailRecapModel().GetRandomUnwatchedFail();
    FailRecapScene::SceneParams params;
    params.levelIndex = record.levelIndex;
    params.stageIndex = stageIndex;
    params.showAdBeforePlayback = requireAdWatch;
    // Copied into the callback in place of this, because the callback runs from the recap, when
    // this scene may be gone.
    const int completedLevel = liveData_->levelIndex;
    params.completionAction = [completedLevel](ISceneTransitionManager& transitions, bool) {
        // The next screen follows from the level just completed, not from the level shown in the
        // recap.
        ShowNextLevelOrEnd(transitions, completedLevel);
    };
    FailRecapScene::ShowScene(*sceneTransitions, std::move(params));
}

bool DanceGameScene::HandleScreenOpenSpecialActions() {
    // Before the first level run of a session the rating service is not asked at all.
    if (ModelController::Instance().GameData().GetLevelRunsPerSession() == 0) return false;
    return RateService::TryShowRateUs(liveData_->levelIndex, *this);
}

// --- Developer stage jumps --------------------------------------------------------------------

void DanceGameScene::JumpToStageDebug(int targetStage, bool outro) {
    danceStateManager_.ResetState();
    danceStateManager_.Update(0);
    if (!playbackDirector_) return;
    playbackDirector_->Stop();
    if (outro) {
        playbackDirector_->JumpTo(DancePhaseType::OutroWin, 0);
        danceStateManager_.SetState(DanceStateFactory::ResolveLevelOutroState(*this));
    } else {
        playbackDirector_->JumpTo(DancePhaseType::StageIntro, targetStage);
        danceStateManager_.SetState(DanceStateFactory::ResolveStageIntroState(*this, targetStage));
    }
}

void DanceGameScene::GoPrevStageDebug() {
    // Stops at stage 0, so going back from the first stage restarts it.
    JumpToStageDebug(std::max(liveData_->stageIndex - 1, 0), false);
}

void DanceGameScene::GoNextStageDebug() {
    const int n = liveData_->StageCount();
    // With 3 stages, stage 1 leads to 2 and stage 2 gives t equal to 3, which plays the outro.
    // From a stage index of 3 nothing happens. Disabled stages are not skipped here.
    const int t = liveData_->stageIndex + 1;
    if (t < n)
        JumpToStageDebug(t, false);
    else if (t == n)
        JumpToStageDebug(t, true);
}

}  // namespace game
