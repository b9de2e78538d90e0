#pragma once
// The fail-recap scene "FailRecap": replays the fail outcome of one stage of a story level the
// player has played (at most the last seconds of its intro, the choice pressed wrong by itself,
// the fail phase) between a start screen and a post-watch screen, then hands the player back
// through the launch record's completion action, or to "Lobby" without one. A caller stores the
// record in the scene's pending slot and schedules the change; the scene takes it once at start.
#include <functional>
#include <memory>
#include <optional>

#include "game/CharacterSkins/CharacterSkinManager.h"
#include "game/Common/Levels/LevelConfiguration.h"
#include "game/Common/SceneTransitions/ISceneTransitionManager.h"
#include "game/Common/SceneTransitions/SceneTransitionManager.h"
#include "game/Scenes/FailRecap/FailPlaybackController.h"
#include "game/Scenes/FailRecap/FailRecapDebugDirectorPanel.h"
#include "game/Scenes/FailRecap/FailRecapOptionButtonPanel.h"
#include "game/Scenes/FailRecap/UI/FailRecapSceneUI.h"
#include "game/Scenes/FailRecap/UI/FailRecapWatchCompletionPopup.h"
#include "game/Scenes/Gameplay/GameplayMusicManager.h"
#include "game/Scenes/Gameplay/LevelPlaybackDirector.h"
#include "game/ThoughtBubbles/ThoughtBubbleController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace game {

class FailRecapScene : public engine::Behaviour, public FailRecapDebugDirectorPanel::IDebugActionHandler {
public:
    static constexpr const char* TYPE_NAME = "FailRecapScene";
    static constexpr const char* SCENE_NAME = "FailRecap";
    static constexpr const char* LOBBY_SCENE_NAME = "Lobby";
    static constexpr float MAX_INTRO_STAGE_DURATION = 3.f;
    static constexpr float MUSIC_STOP_FADE = 0.5f;
    static constexpr float COMPLETE_MUSIC_FADE = 2.f;
    static constexpr float AFTER_AD_DELAY = 0.25f;

    struct SceneParams {
        // Called when the player leaves the recap, with the recap scene's transition manager and
        // whether the fail had been watched before this visit. Empty: the recap ends in "Lobby".
        using CompletionAction = std::function<void(ISceneTransitionManager&, bool)>;

        int levelIndex = 0;
        int stageIndex = 0;
        // An interstitial precedes the replay, unless the fail was watched before.
        bool showAdBeforePlayback = true;
        CompletionAction completionAction;
    };

    class LiveData {
    public:
        LiveData(int levelIndex, int stageIndex, bool wasFailWatchedBefore, bool showAdBeforePlayback)
            : levelIndex(levelIndex),
              stageIndex(stageIndex),
              wasFailWatchedBefore(wasFailWatchedBefore),
              showAdBeforePlayback(showAdBeforePlayback) {}
        int levelIndex;
        int stageIndex;
        bool wasFailWatchedBefore;
        bool showAdBeforePlayback;
        bool IsFailWatched() const { return isFailWatched_; }
        void SetWatched(bool watched) { isFailWatched_ = watched; }

    private:
        bool isFailWatched_ = false;
    };

    // Makes the watch-completion card under its host, one at a time; the card removes itself
    // when it has played out.
    class CompletionPopupManager {
    public:
        engine::Ref<ui::RectTransform> popupHost;
        engine::Ref<FailRecapWatchCompletionPopup> popupPrefab;

        bool IsPopupShown() const { return static_cast<bool>(popupInstance_); }
        void Show(int levelIndex, int stageIndex, ui::Sprite* levelThumbnail, bool roasterMergeMode,
                  std::function<void()> onComplete);
        FailRecapWatchCompletionPopup* PopupInstance() const { return popupInstance_.Get(); }

        void Serialize(engine::Fields& f);

    private:
        engine::Ref<FailRecapWatchCompletionPopup> popupInstance_;
    };

    engine::Ref<SceneTransitionManager> sceneTransitions;
    engine::Ref<GameplayMusicManager> musicManager;
    engine::Ref<FailRecapDebugDirectorPanel> debugDirectorPanel;
    engine::Ref<FailRecapOptionButtonPanel> optionButtonPanel;
    engine::Ref<FailRecapSceneUI> sceneUI;
    engine::Ref<ThoughtBubbleController> thoughtBubbleController;

    FailRecapScene();
    ~FailRecapScene() override;

    // Stores the record, replacing one not yet taken, and schedules the change through the manager.
    static void ShowScene(ISceneTransitionManager& sceneTransitions, SceneParams sceneParams);
    // Takes the pending record and empties the slot; none when nothing waits.
    static std::optional<SceneParams> RetrieveSceneLaunchParams();
    static bool HasPendingSceneParams();

    void OnSceneCompleted();
    void StartPlayback();
    // The playback screen's line: the fail replayed and the part of it playing now.
    void ShowReplayLine();

    void Restart() override;
    void Finish() override;

    const LiveData* GetLiveData() const { return liveData_.get(); }
    FailPlaybackController* PlaybackController() const { return playbackController_.get(); }
    LevelPlaybackDirector* PlaybackDirector() const { return playbackDirector_.get(); }
    // The replay's length on the progress bar: min(intro, 3 s) + fail + the press animation.
    float PlaybackDuration() const { return playbackDuration_; }
    bool IsPlaybackStarted() const { return playbackStarted_; }
    bool IsPlaybackCompleteRoutineStarted() const { return static_cast<bool>(playbackCompleteRoutine_); }

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartScene();
    void OnLevelLoaded(LevelConfiguration* instance);
    void OnWatchClick(bool requiresAdWatch);
    // A start that cannot go on leaves for the lobby rather than staying behind the cover.
    void AbandonToLobby(const std::exception& error);
    bool IsLeaving() const { return sceneTransitions && sceneTransitions->IsPendingSceneChange(); }
    engine::Routine CoPlaybackProgress(float duration);
    engine::Routine CoPlaybackComplete();

    std::unique_ptr<LiveData> liveData_;
    SceneParams::CompletionAction sceneCompletionAction_;
    std::unique_ptr<LevelPlaybackDirector> playbackDirector_;
    std::unique_ptr<FailPlaybackController> playbackController_;
    std::unique_ptr<game::CharacterSkinManager> characterSkinManager_;
    engine::RoutineHandle playbackCompleteRoutine_;
    engine::RoutineHandle playbackProgressUpdateRoutine_;
    float playbackDuration_ = 0;
    bool playbackStarted_ = false;
    std::optional<FailPlaybackController::PlaybackPhase> replayLinePhase_;  // the part the line names
    bool watchRequested_ = false;
    engine::Subscription awaiting_, complete_, reveal_;
};

}  // namespace game
