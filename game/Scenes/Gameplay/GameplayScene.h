#pragma once
// The story level scene "Gameplay": plays one story level from its tap-to-play screen through its
// stages (intro, choice or puzzle, outcome) to a fail with revive or restart, or to the level's
// completion and the next screen. It is entered by storing a launch record in the scene's pending
// slot and then loading the scene at once or scheduling the change through a transition manager;
// the scene takes the record once when it is created.
#include <functional>
#include <memory>
#include <optional>

#include "game/CharacterSkins/CharacterSkinManager.h"
#include "game/Common/Levels/LevelConfiguration.h"
#include "game/Common/Levels/LevelProgress.h"
#include "game/Common/Levels/StagePassState.h"
#include "game/Common/SceneTransitions/ISceneTransitionManager.h"
#include "game/Common/SceneTransitions/SceneTransitionManager.h"
#include "game/Common/SceneTransitions/UiFadeScreen.h"
#include "game/Common/TimeScaleManager.h"
#include "game/Common/UI/Debug/PlaybackDebugPanel.h"
#include "game/Common/UI/NoConnectionPopup.h"
#include "game/Common/UI/TapToPlayScreen.h"
#include "game/Scenes/Gameplay/DragItemGameHost.h"
#include "game/Scenes/Gameplay/GameDialogManager.h"
#include "game/Scenes/Gameplay/GameplayLiveData.h"
#include "game/Scenes/Gameplay/GameplayMusicManager.h"
#include "game/Scenes/Gameplay/IOptionButtonWidget.h"
#include "game/Scenes/Gameplay/LevelPhaseController.h"
#include "game/Scenes/Gameplay/LevelPlaybackDirector.h"
#include "game/Scenes/Gameplay/LevelProgressWidget.h"
#include "game/Scenes/Gameplay/OptionButtonPanel.h"
#include "game/Scenes/Gameplay/TapToPlayGameplayLobbyUi.h"
#include "game/Timeline/LevelStageInfo.h"
#include "game/Timeline/StagePhaseDef.h"
#include "game/Timeline/StagePhaseInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"

namespace game {

class PlayableCharacterDef;

class GameplayScene : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "GameplayScene";
    static constexpr const char* SCENE_NAME = "Gameplay";
    static constexpr float AFTER_CHOICE_DELAY = 0.25f;
    static constexpr float REVEAL_HIDE_DELAY = 2.f;
    static constexpr float MUSIC_STOP_FADE = 0.5f;

    // Which level to play and how to start it. The builders change the record they are called on
    // and return it (a copy when called on a temporary).
    struct SceneParams {
        static constexpr float TRIMMED_INTRO_DURATION = 1.5f;

        // Below 0: the stored current level.
        int levelIndex = -1;
        // The live data of the run being restarted; shared with the scene that hands it over.
        std::shared_ptr<GameplayLiveData> preservedLiveData;
        bool skipTapToPlay = false;
        // Play only the last TRIMMED_INTRO_DURATION seconds of the starting stage's intro.
        bool trimFirstIntro = false;
        bool isReturningFromFailRecap = false;
        int failRecapLevelIndex = -1;
        int failRecapStageIndex = -1;

        static SceneParams ForLevel(int globalLevelIndex);
        // Starts the given run over from stage 0; a record at its defaults otherwise.
        static SceneParams WithLiveData(std::shared_ptr<GameplayLiveData> liveData);

        SceneParams& SkipTapToPlay(bool value) & {
            skipTapToPlay = value;
            return *this;
        }
        SceneParams SkipTapToPlay(bool value) && { return std::move(SkipTapToPlay(value)); }
        SceneParams& TrimFirstIntro(bool value) & {
            trimFirstIntro = value;
            return *this;
        }
        SceneParams TrimFirstIntro(bool value) && { return std::move(TrimFirstIntro(value)); }
        SceneParams& ReturnFromFailRecap(int levelIndex, int stageIndex) &;
        SceneParams ReturnFromFailRecap(int levelIndex, int stageIndex) && {
            return std::move(ReturnFromFailRecap(levelIndex, stageIndex));
        }
    };

    // The scene's hold on the option panel of the stage being chosen.
    class OptionButtonHelper {
    public:
        engine::Ref<OptionButtonPanel> panelPrefab;
        engine::Ref<ui::RectTransform> panelHost;
        NoConnectionPopup::Manager noConnectionPopup;

        engine::Event<const StagePhaseInfo*> OnOptionSelected;

        void ShowButtons(const std::shared_ptr<GameplayLiveData>& liveData, const LevelStageInfo& stageInfo);
        // 0 hides at once; otherwise after that many seconds of real time.
        void HideButtons(float delay);
        void RevealButtonTypes();
        // A hiding or destroyed panel is forgotten here.
        bool HasActivePanel();
        bool IsShown() const { return static_cast<bool>(activePanel_); }
        OptionButtonPanel* ActivePanel() const { return activePanel_.Get(); }

        void Serialize(engine::Fields& f);

    private:
        engine::Ref<OptionButtonPanel> activePanel_;
        engine::Subscription panelSelection_;
    };

    // Speeds long intros up smoothly so that they take less real time, ending the ramp with the
    // intro.
    class IntroFastForwardManager {
    public:
        static constexpr float MIN_REMAINING = 4.f;
        static constexpr float FAST_THRESHOLD = 7.5f;

        explicit IntroFastForwardManager(engine::Behaviour* coroutineHost);
        ~IntroFastForwardManager();

        void StartFastForward(LevelPlaybackDirector& director, int stageIndex);
        void StopFastForward();
        void Dispose();

        bool IsDisabled() const { return isDisabled_; }
        void SetDisabled(bool value) { isDisabled_ = value; }
        bool IsFastForwarding() const { return isFastForwarding_; }
        float TimeScale() const { return timeScaleHandle_ ? timeScaleHandle_->TimeScale() : 1.f; }

        // The factor the ramp peaks at for that much intro left, and the real time it takes; a
        // factor of 1 means no speed-up.
        static float EvalTargetFactor(float remaining);
        static float EvalRealDuration(float remaining);

    private:
        static engine::Routine CoSpeedUpIntro(IntroFastForwardManager* self,
                                              engine::Ref<engine::Behaviour> host, float remaining);
        static engine::Routine CoChangeTimeFactor(std::shared_ptr<TimeScaleManager::Handle> handle,
                                                  float from, float to, float duration);

        engine::Ref<engine::Behaviour> coroutineHost_;
        std::shared_ptr<TimeScaleManager::Handle> timeScaleHandle_;
        bool isDisabled_ = false;
        bool isFastForwarding_ = false;
        engine::RoutineHandle speedUpRoutine_;
        std::shared_ptr<bool> alive_;
    };

    engine::Ref<PlaybackDebugPanel> playbackDebugPanel;  // optional: testers' panel
    engine::Ref<UiFadeScreen> fadeScreen;
    engine::Ref<SceneTransitionManager> sceneTransitions;
    engine::Ref<GameDialogManager> gameDialogManager;
    engine::Ref<TapToPlayScreen> tapToPlayScreen;
    engine::Ref<TapToPlayGameplayLobbyUi> tapToPlayUi;
    engine::Ref<LevelProgressWidget> levelProgressWidget;
    engine::Ref<DragItemGameHost> dragItemGameHost;
    engine::Ref<GameplayMusicManager> musicManager;
    OptionButtonHelper optionButtons;

    GameplayScene();
    ~GameplayScene() override;

    // Stores the record, replacing one not yet taken, and loads the scene at once: no fade, no
    // input block.
    static void ShowScene(SceneParams sceneParams);
    // Stores the record and schedules the change through the given manager.
    static void ShowScene(ISceneTransitionManager& sceneTransitions, SceneParams sceneParams);
    // Takes the pending record and empties the slot; a record at its defaults when none waits.
    static SceneParams RetrieveSceneLaunchParams();
    static bool HasPendingSceneParams();

    static int FindStartingStageIndex(const LevelRepoModel::LevelInfo& levelInfo);
    // -1 when no later stage is enabled.
    static int FindNextStageIndex(const LevelRepoModel::LevelInfo& levelInfo, int currentStage);
    static void JumpToIntroAndLimitDuration(LevelPlaybackDirector& director, int stageIndex,
                                            float maxDuration);
    static void TryPlaySpecialIntroMusic(GameplayMusicManager* musicManager,
                                         const GameplayLiveData& liveData);
    // They outlive the scene: the fail-recap scene calls back into them later.
    static void ProceedToNextScreen(ISceneTransitionManager& sceneTransitions, int levelIndex);
    static void ShowRandomFailRecap(ISceneTransitionManager& sceneTransitions, int levelIndex,
                                    bool requireAdWatch);

    const SceneParams& LaunchParams() const { return sceneParams_; }
    ISceneTransitionManager* SceneTransitions() const { return sceneTransitions.Get(); }
    const PlayableCharacterDef* PlayableCharacter() const;
    const LevelStageInfo* GetCurrentStageInfo() const;
    const std::shared_ptr<GameplayLiveData>& LiveData() const { return liveData_; }
    LevelPlaybackDirector* PlaybackDirector() const { return playbackDirector_.get(); }
    LevelConfiguration* LevelConfig() const { return levelConfig_.Get(); }
    LevelProgress* GetLevelProgress() const { return levelProgress_.get(); }
    IntroFastForwardManager* IntroFastForward() const { return introFastForward_.get(); }
    game::CharacterSkinManager* CharacterSkinManager() const { return characterSkinManager_.get(); }
    int EvalStageGlobalTrackingNumber() const;
    void SetDebugPanelVisible(bool visible);
    bool IsDebugPanelVisible() const;

    void ShowOptions();
    void HideOptions();
    void RestartLevel(bool skipTapToPlay, bool trimFirstIntro);
    void ReviveOnCurrentStage();
    void OnLevelCompleted();
    void GoNextStageDebug();
    void GoPrevStageDebug();
    void RestartStageDebug();

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool HandleScreenOpenSpecialActions();
    void OnLevelLoaded(LevelConfiguration* config, bool skipTapToPlayPhase, bool trimFirstIntro);
    void WireGameDialogs(LevelConfiguration& config);
    void BuildPlaybackDirector(LevelConfiguration& config);
    void SubscribePhaseEvents();
    void InitLevelProgressWidget();
    // Stages before the first enabled one are jumped over at the next frame.
    int PickStartStage(float firstIntroLimit);
    void SetUpCharacterSkins(LevelConfiguration& config);
    // Frozen until the player taps to play; the ads hear of the stage now.
    void StartPlaybackPaused();
    void AwaitTapToPlay(bool skipTapToPlayPhase);
    void StartLevel();
    void StartIntro(int stageIndex);
    void OnStageIntroPhaseStarted(const StagePhaseDef& def);
    void OnStageIntroPhaseFinished(const StagePhaseDef& def);
    void OnRevealStageType(const StagePhaseDef& def);
    void OnStageSucceeded(const StagePhaseDef& def);
    void OnStageFailed(const StagePhaseDef& def);
    void OnOptionSelected(const StagePhaseInfo* stagePhase);
    void ContinueWithChoice(const StagePhaseInfo* stagePhase, bool correct);
    void GoSuccessStage(const StagePhaseInfo& stagePhase);
    void GoFailStage();
    void PrepareDebugJump();
    void FinishDebugJump();
    bool IsLeaving() const;
    void SetSceneTimeScale(float timeScale);

    SceneParams sceneParams_;
    std::shared_ptr<GameplayLiveData> liveData_;
    std::shared_ptr<TimeScaleManager::Handle> timeScaleHandle_;
    std::unique_ptr<IntroFastForwardManager> introFastForward_;
    engine::Ref<LevelConfiguration> levelConfig_;
    std::unique_ptr<LevelPlaybackDirector> playbackDirector_;
    std::unique_ptr<LevelProgress> levelProgress_;
    std::unique_ptr<LevelPhaseController> levelPhaseController_;
    std::unique_ptr<game::CharacterSkinManager> characterSkinManager_;
    bool isRedirected_ = false;
    std::vector<engine::Subscription> subscriptions_;
    engine::Subscription tapSubscription_;
};

}  // namespace game
