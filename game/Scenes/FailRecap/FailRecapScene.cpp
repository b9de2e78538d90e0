/*
 * Carries one replay from its launch record to the exit over several frames. Start takes the
 * record and instantiates the level, a later frame builds the playback controller and subscribes
 * to its events, and a click on the start screen begins the replay, with an interstitial in
 * between when one is due. Update feeds the controller game time, and its events drive the choice
 * buttons and then the post-watch screen. The watched flag is read before the replay and written
 * when it begins, so the completion action gets the value from before this visit. Deferred
 * callbacks hold an engine::Ref and test it, because its object may be gone by then.
 */
#include "game/Scenes/FailRecap/FailRecapScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "game/Common/SceneTransitions/SceneLaunchRecord.h"
#include "game/Model/FailRecapModel.h"
#include "game/Model/LevelRepoModel.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/FailRecap/UI/FailRecapRosterItem.h"
#include "game/Services/Ads/GameAds.h"
#include "game/Services/Analytics/GameAnalytics.h"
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

namespace game {

// ---- launch record ----

namespace {
using FailRecapLaunchRecord = SceneLaunchRecord<FailRecapScene::SceneParams>;
}

void FailRecapScene::ShowScene(ISceneTransitionManager& sceneTransitions, SceneParams sceneParams) {
    FailRecapLaunchRecord::ShowScene(sceneTransitions, SCENE_NAME, std::move(sceneParams));
}

std::optional<FailRecapScene::SceneParams> FailRecapScene::RetrieveSceneLaunchParams() {
    return FailRecapLaunchRecord::Retrieve();
}

bool FailRecapScene::HasPendingSceneParams() {
    return FailRecapLaunchRecord::HasPending();
}

// ---- watch-completion card ----

void FailRecapScene::CompletionPopupManager::Serialize(engine::Fields& f) {
    f("popupHost", popupHost)("popupPrefab", popupPrefab);
}

// A request made while a card is up is dropped together with its onComplete, which then never
// runs.
void FailRecapScene::CompletionPopupManager::Show(int levelIndex, int stageIndex, ui::Sprite* levelThumbnail,
                                                  bool roasterMergeMode, std::function<void()> onComplete) {
    if (IsPopupShown()) return;
    if (!popupPrefab) throw engine::ArgumentNullException("popupPrefab");
    popupInstance_ = engine::Instantiate(popupPrefab.Get(), popupHost.Get());
    popupInstance_->Show(levelIndex, stageIndex, levelThumbnail, roasterMergeMode, std::move(onComplete));
}

// ---- scene ----

FailRecapScene::FailRecapScene() = default;
FailRecapScene::~FailRecapScene() = default;

void FailRecapScene::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("sceneTransitions", sceneTransitions)("musicManager", musicManager)("debugDirectorPanel",
                                                                          debugDirectorPanel);
    f("optionButtonPanel", optionButtonPanel)("sceneUI", sceneUI)("thoughtBubbleController",
                                                                  thoughtBubbleController);
}

// Paired with DeinitTimeScaleSceneManagement in OnDestroy; keep the two calls together.
void FailRecapScene::Awake() {
    GameAds::Instance().InitTimeScaleSceneManagement();
}

void FailRecapScene::Start() {
    try {
        StartScene();
    } catch (const std::exception& e) {
        AbandonToLobby(e);
    }
}

// Reached from Start and from the next-frame level callback. When a scene change is already
// pending the error is only logged, so that change is not replaced by one to the lobby. Without a
// transition manager the lobby is loaded directly.
void FailRecapScene::AbandonToLobby(const std::exception& error) {
    engine::Debug::LogError(error.what());
    if (IsLeaving()) return;
    if (sceneTransitions)
        sceneTransitions->ScheduleSceneChange(LOBBY_SCENE_NAME);
    else
        engine::SceneManager::LoadScene(LOBBY_SCENE_NAME);
}

// Throws on a missing record, level reference or level configuration; Start turns each of these
// into a return to the lobby.
void FailRecapScene::StartScene() {
    auto record = RetrieveSceneLaunchParams();
    if (!record)
        throw engine::InvalidOperationException(
            engine::SceneManager::GetActiveScene().name() +
            " scene started without FailRecapScene.SceneParams parameter.");
    sceneCompletionAction_ = std::move(record->completionAction);
    auto& model = ModelController::Instance();
    // The watched state has to be captured here, before StartPlayback marks the fail as watched.
    // Both the ad decision and the value handed to the completion action depend on this earlier
    // state.
    liveData_ = std::make_unique<LiveData>(
        record->levelIndex, record->stageIndex,
        model.FailRecapModel().IsFailWatched(record->levelIndex, record->stageIndex),
        record->showAdBeforePlayback);
    const LevelRepoModel::LevelInfo level = model.LevelRepoModel().GetLevel(record->levelIndex);
    if (!level.levelRef) throw engine::ArgumentNullException("levelRef");

    if (musicManager) {
        musicManager->Initialize(level.levelRef->LevelTheme());
        // The callback captures the music manager itself rather than the scene, and checks that it
        // still exists a frame later.
        engine::Ref<GameplayMusicManager> music = musicManager;
        CoroutineUtils::InvokeNextFrame(this, [music] {
            if (music) music->StopMusic(MUSIC_STOP_FADE);
        });
    }
    if (thoughtBubbleController) thoughtBubbleController->SetBubbleHolderDisabled(true);
    if (debugDirectorPanel) {
        debugDirectorPanel->Init(this);
        debugDirectorPanel->Hide();
    }
    GameAds::Instance().HideBanner();

    engine::Prefab* prefab = level.levelRef->LevelPrefab().TryLoadResourceObject();
    // Stays null when the prefab fails to load, has no root or lacks the component, so one check
    // below covers all three cases.
    LevelConfiguration* config = nullptr;
    if (prefab && prefab->Root()) config = prefab->Root()->GetComponent<LevelConfiguration>();
    if (!config)
        throw engine::InvalidOperationException("Failed to load a level at path: \"" +
                                                level.levelRef->LevelPrefab().ResourcePath() + "\"");
    engine::Ref<LevelConfiguration> instance = engine::Instantiate(config);
    engine::Ref<FailRecapScene> self = this;
    // This callback runs after Start has returned, outside its try block, so it needs its own
    // catch to reach the lobby on failure.
    CoroutineUtils::InvokeNextFrame(this, [self, instance] {
        if (!self || !instance) return;
        try {
            self->OnLevelLoaded(instance.Get());
        } catch (const std::exception& e) {
            self->AbandonToLobby(e);
        }
    });
}

// Second half of the start. The controller is created before the subscriptions, and the start
// screen comes last, so a click on it finds everything the replay needs.
void FailRecapScene::OnLevelLoaded(LevelConfiguration* instance) {
    playbackDirector_ = std::make_unique<LevelPlaybackDirector>(*instance);
    const auto& stages = playbackDirector_->LevelStageRegistry().Stages();
    const int stageIndex = liveData_->stageIndex;
    // The index comes from the launch record and is checked while still signed; cast to size_t
    // first, -1 would turn into a huge index.
    if (stageIndex < 0 || stageIndex >= static_cast<int>(stages.size()))
        throw engine::ArgumentOutOfRangeException(
            "index",
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    const LevelStageInfo& stage = stages[static_cast<size_t>(stageIndex)];
    if (!stage.failPhase)
        throw engine::InvalidOperationException(
            fmt::format("Level with index {0} doesn't have a fail phase for stage index {1}",
                        liveData_->levelIndex, stageIndex));
    // The first win phase supplies the correct button, or null when the stage has none. The panel
    // gets plain pointers, and ownership of the phases stays with the stage.
    if (optionButtonPanel)
        optionButtonPanel->Initialize(stage.winPhases.empty() ? nullptr : stage.winPhases.front().get(),
                                      stage.failPhase.get());

    playbackController_ = std::make_unique<FailPlaybackController>(this, *playbackDirector_, stageIndex);
    engine::Ref<FailRecapScene> self = this;
    // The controller stops at the choice and the scene answers for the player: the buttons appear,
    // the press on the wrong one plays, and its callback tells the controller to continue with the
    // fail phase.
    awaiting_ = playbackController_->OnAwaitingUserChoice.Subscribe([self] {
        if (!self || !self->optionButtonPanel) return;
        self->optionButtonPanel->Show();
        self->optionButtonPanel->AnimateWrongButtonClick([self] {
            if (self && self->playbackController_) self->playbackController_->ContinueAfterUserChoice();
        });
    });
    reveal_ = playbackController_->OnRevealOptionButtonType.Subscribe([self] {
        if (self && self->optionButtonPanel) self->optionButtonPanel->RevealButtonType();
    });
    // The routine handle doubles as a latch: a repeated completion event finds it set and does not
    // start the closing steps again.
    complete_ = playbackController_->OnPlaybackComplete.Subscribe([self] {
        if (self && !self->playbackCompleteRoutine_)
            self->playbackCompleteRoutine_ = self->StartRoutine(self->CoPlaybackComplete());
    });
    // StartPlayback passes the same limit to EvalTotalDuration, so the clamped intro and the
    // progress bar agree. Change the limit for both or for neither.
    CoroutineUtils::InvokeNextFrame(this, [self] {
        if (self && self->playbackController_)
            self->playbackController_->ClampIntroDuration(MAX_INTRO_STAGE_DURATION);
    });

    // Skins are applied before the scene is revealed, so the characters are not first seen in
    // other ones.
    characterSkinManager_ = std::make_unique<game::CharacterSkinManager>(*instance->transform());
    characterSkinManager_->UseUserSkins();
    characterSkinManager_->SetAutoSyncWithCurrentModelSkinEnabled(true);
    if (sceneTransitions) sceneTransitions->RevealInitialScene();

    // Worked out once and captured by value, so the start screen and the click handler act on the
    // same answer. Only an unwatched fail with showAdBeforePlayback set gives true.
    const bool requiresAdWatch = liveData_->showAdBeforePlayback && !liveData_->wasFailWatchedBefore;
    if (sceneUI) {
        sceneUI->EnsureStarted();
        sceneUI->ShowTapToPlay(
            requiresAdWatch,
            [self, requiresAdWatch] {
                if (self) self->OnWatchClick(requiresAdWatch);
            },
            [self] {
                // Leaving from the start screen takes the same exit as leaving after the replay,
                // but the fail is not marked as watched by this visit.
                if (self) self->OnSceneCompleted();
            });
    }
}

// Called on each frame of the progress routine, so it returns early unless the phase has changed.
// The remembered phase starts out empty, which lets the first call through even in the Initial
// phase. For level index 2, stage index 1 in PlayingFail the line reads "Replaying Level 3 stage
// 2: " plus the level's id and " - the fail".
void FailRecapScene::ShowReplayLine() {
    const auto phase =
        playbackController_ ? playbackController_->Phase() : FailPlaybackController::PlaybackPhase::Initial;
    if (!sceneUI || phase == replayLinePhase_) return;
    replayLinePhase_ = phase;
    // The story plays behind the window: say which fail it is and how far the replay has got.
    const char* part = "";
    switch (phase) {
        case FailPlaybackController::PlaybackPhase::PlayingIntro:
            part = " - the intro";
            break;
        case FailPlaybackController::PlaybackPhase::AwaitingUserChoice:
            part = " - the wrong choice";
            break;
        case FailPlaybackController::PlaybackPhase::PlayingFail:
        case FailPlaybackController::PlaybackPhase::Complete:
            part = " - the fail";
            break;
        case FailPlaybackController::PlaybackPhase::Initial:
            break;
    }
    sceneUI->stagePlayback.SetReplay(
        "Replaying " + FailRecapRosterItem::FailName(liveData_->levelIndex, liveData_->stageIndex) + part);
}

// The latch is set before the ad is requested, so further clicks during the ad or the delay after
// it cannot request another.
void FailRecapScene::OnWatchClick(bool requiresAdWatch) {
    if (watchRequested_ || IsLeaving()) return;
    watchRequested_ = true;
    if (sceneUI) {
        sceneUI->stageIntro.Hide();
        ShowReplayLine();
        sceneUI->ShowPlaybackProgress();
    }
    if (!requiresAdWatch) {
        StartPlayback();
        return;
    }
    engine::Ref<FailRecapScene> self = this;
    // The reported result is ignored, so the replay follows whatever value the callback receives.
    GameAds::Instance().ShowInterstitial(
        GameAds::INT_FAIL_RECAP_START, engine::Ref<engine::Object>(this), [self](bool) {
            if (!self) return;
            // The delay runs on unscaled time, so it passes even while the game's time scale is
            // zero. The scene is tested again afterwards, since it can be destroyed during the
            // wait.
            CoroutineUtils::InvokeDelayedUnscaled(self.Get(), AFTER_AD_DELAY, [self] {
                if (self) self->StartPlayback();
            });
        });
}

// Needs the controller that OnLevelLoaded creates and does nothing before that or on a second
// call. It repeats the screen switch from OnWatchClick because it is public and can be called
// without a click.
void FailRecapScene::StartPlayback() {
    if (playbackStarted_ || !playbackController_) return;
    playbackStarted_ = true;
    if (sceneUI) {
        sceneUI->stageIntro.Hide();
        ShowReplayLine();
        sceneUI->ShowPlaybackProgress();
    }
    // Marked at the beginning, so a player who leaves halfway has still watched the fail.
    ModelController::Instance().FailRecapModel().SetFailWatched(liveData_->levelIndex, liveData_->stageIndex);
    GameAnalytics::TrackFailRecapPlaybackBegin(liveData_->levelIndex, liveData_->stageIndex);
    if (musicManager) musicManager->PlayCommonLoop();
    playbackController_->Play();
    // The press animation is added separately because the replay waits for it between intro and
    // fail. With a 5 s intro and a 4 s fail the bar runs for 3 + 4 + 1.5 = 8.5 s.
    playbackDuration_ = playbackController_->EvalTotalDuration(MAX_INTRO_STAGE_DURATION) +
                        FailRecapOptionButtonPanel::WrongButtonClickAnimationDuration();
    playbackProgressUpdateRoutine_ = StartRoutine(CoPlaybackProgress(playbackDuration_));
}

// Counts the same scaled delta time that Update gives the controller, so the bar and the replay
// slow down or pause together. It is an estimate that runs beside the replay and does not end it;
// the controller's completion event does that.
engine::Routine FailRecapScene::CoPlaybackProgress(float duration) {
    float t = 0;
    while (true) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
        if (t >= duration) {
            if (sceneUI) sceneUI->stagePlayback.SetPlaybackProgress(1.f);
            co_return;
        }
        if (sceneUI) sceneUI->stagePlayback.SetPlaybackProgress(std::clamp(t / duration, 0.f, 1.f));
        ShowReplayLine();
    }
}

engine::Routine FailRecapScene::CoPlaybackComplete() {
    GameAds::Instance().HideBanner();
    if (debugDirectorPanel) debugDirectorPanel->Hide();
    if (musicManager) musicManager->StopMusic(COMPLETE_MUSIC_FADE);
    // Stopped before the bar is set to full, so a late step of that routine cannot write a smaller
    // value over it.
    if (playbackProgressUpdateRoutine_)
        CoroutineUtils::StopCoroutineSafe(this, playbackProgressUpdateRoutine_);
    playbackProgressUpdateRoutine_ = {};
    engine::Ref<FailRecapScene> self = this;
    if (sceneUI) {
        sceneUI->stagePlayback.SetPlaybackProgress(1.f);
        sceneUI->stagePlayback.Hide();
        sceneUI->ShowPostWatch([self] {
            if (self) self->OnSceneCompleted();
        });
    }
    if (optionButtonPanel) optionButtonPanel->Hide();
    ModelController::Instance().FailRecapModel().SetFailWatched(liveData_->levelIndex, liveData_->stageIndex);
    co_await engine::NextFrame{};
}

void FailRecapScene::Update() {
    if (playbackController_) playbackController_->Update(engine::Time::deltaTime());
}

// Does nothing once a scene change is pending, so a second click cannot run the completion action
// again. When an action is present it must schedule the next scene itself, as the lobby is only
// the fallback.
void FailRecapScene::OnSceneCompleted() {
    if (!sceneTransitions || IsLeaving()) return;
    if (sceneCompletionAction_) {
        sceneCompletionAction_(*sceneTransitions, liveData_ && liveData_->wasFailWatchedBefore);
        return;
    }
    sceneTransitions->ScheduleSceneChange(LOBBY_SCENE_NAME);
}

void FailRecapScene::Restart() {
    throw engine::NotSupportedException("The restart functionality is not supported.");
}

// Ends the replay early through the controller. Ignored before the level is loaded and after the
// completion routine has started.
void FailRecapScene::Finish() {
    if (playbackCompleteRoutine_ || !playbackController_) return;
    playbackController_->ForceFinish();
}

// Subscriptions are dropped before the controller is destroyed, so nothing it raises while
// shutting down can call back into this scene.
void FailRecapScene::OnDestroy() {
    GameAds::Instance().DeinitTimeScaleSceneManagement();
    awaiting_.Reset();
    complete_.Reset();
    reveal_.Reset();
    if (playbackController_) playbackController_->Destroy();
    playbackController_.reset();
    if (characterSkinManager_) characterSkinManager_->Dispose();
    GameAds::Instance().HideBanner();
}

}  // namespace game
