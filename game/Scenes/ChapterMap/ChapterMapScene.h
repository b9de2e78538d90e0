#pragma once
// The "ChapterMap" scene: one chapter as a vertically scrolling map with its level path, the HUD,
// the vehicle, and slides to the neighbouring chapters when the map is dragged past its ends. It
// leaves through its own fade (lobby, a level, a fail recap) or a chapter slide.
#include <functional>
#include <memory>
#include <vector>

#include "game/Common/SceneTransitions/ISceneTransitionManager.h"
#include "game/Common/SceneTransitions/UiFadeScreen.h"
#include "game/Scenes/ChapterMap/ChapterMapContent.h"
#include "game/Scenes/ChapterMap/ChapterMapHud.h"
#include "game/Scenes/ChapterMap/ChapterMapLiveData.h"
#include "game/Scenes/ChapterMap/FailRecapChapterCompletePopup.h"
#include "game/Scenes/ChapterMap/LevelAutoStartManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace game {

class ChapterRepoModel;
class GameData;

class ChapterMapScene : public engine::Behaviour, public ISceneTransitionManager {
public:
    static constexpr const char* TYPE_NAME = "ChapterMapScene";
    static constexpr const char* PREF_KEY_LAST_VISUALLY_UNLOCKED_LEVEL_INDEX =
        "ChapterMapController.LastVisuallyUnlockedLevelIndex";
    static constexpr const char* LOBBY_SCENE_NAME = "Lobby";
    static constexpr float MUSIC_FADE_OUT = 3.f;
    static constexpr float INPUT_DELAY = 0.5f;
    static constexpr float ARRIVAL_INPUT_DELAY = 1.25f;
    static constexpr float SLIDE_DISTANCE = 5000.f;
    static constexpr float SLIDE_IN_DURATION = 1.f;
    static constexpr float SLIDE_OUT_DURATION = 0.35f;
    static constexpr float COMPLETION_SCROLL_DELAY = 0.25f;
    static constexpr float COMPLETION_SCROLL_DURATION = 0.5f;
    static constexpr float COMPLETION_LEAVE_DELAY = 1.25f;

    enum class InTransitionType {
        Undefined = 0,
        FromPrevChapter = 1,
        FromNextChapter = 2,
        UnlockToNextChapter = 3,
        UnlockFromPrevChapter = 4
    };

    // Leaves for the neighbouring chapter once the map is held past an end for a moment.
    class ChapterDragNavController {
    public:
        static constexpr float OVER_DRAG_THRESHOLD = 0.1f;
        static constexpr float MAX_OVER_DRAG_TIME = 0.2f;

        ChapterDragNavController(ui::ScrollRect* scroller, ui::EventSystem* eventSystem);
        void Update(float deltaTime);
        void Disable();
        void Enable() { isDisabled_ = false; }
        void Reset();
        bool IsDisabled() const { return isDisabled_; }

        engine::Event<> OnNavigateToNextChapter;
        engine::Event<> OnNavigateToPrevChapter;

    private:
        engine::Ref<ui::ScrollRect> scroller_;
        engine::Ref<ui::EventSystem> eventSystem_;
        float overDragTime_ = 0;
        bool wasOverDragging_ = false;
        bool isDisabled_ = false;
    };

    // Unfolds the next (previous) chapter's indicator near the top (bottom) of the map.
    class ChapterNavIndicatorController {
    public:
        static constexpr float NEXT_SHOW_ABOVE = 0.75f;
        static constexpr float PREV_SHOW_BELOW = 0.25f;

        ChapterNavIndicatorController(ChapterMapHud* hud, ui::ScrollRect* scroller, bool hasNextChapter,
                                      bool hasPrevChapter);
        void Update();
        void Disable();
        void Enable() { isDisabled_ = false; }
        bool IsDisabled() const { return isDisabled_; }

    private:
        engine::Ref<ChapterMapHud> hud_;
        engine::Ref<ui::ScrollRect> scroller_;
        bool hasNextChapter_;
        bool hasPrevChapter_;
        bool isDisabled_ = false;
    };

    // The popup offered when all of a chapter's fails were watched.
    class FailRecapChapterCompletedPopupManager {
    public:
        engine::Ref<ui::RectTransform> popupHost;
        engine::Ref<FailRecapChapterCompletePopup> popupPrefab;

        engine::Event<> OnRewardClaimed;

        void SetHud(ChapterMapHud* value) { hud_ = value; }
        static bool ShouldShow(int chapterIndex);
        void Show(int chapterIndex);
        void Hide();
        FailRecapChapterCompletePopup* PopupInstance() const { return popupInstance_.Get(); }
        int ChapterIndex() const { return chapterIndex_; }
        void Serialize(engine::Fields& f);

    private:
        void HandleRewardClaimed();

        engine::Ref<ChapterMapHud> hud_;
        engine::Ref<FailRecapChapterCompletePopup> popupInstance_;
        int chapterIndex_ = -1;
        engine::Subscription claim_;
    };

    class FailRecapCompletedRewardController {
    public:
        FailRecapCompletedRewardController(std::shared_ptr<const ChapterMapLiveData> liveData,
                                           ChapterMapHud* hud,
                                           FailRecapChapterCompletedPopupManager* popupManager);
        void Run();

    private:
        std::shared_ptr<const ChapterMapLiveData> liveData_;
        engine::Ref<ChapterMapHud> hud_;
        FailRecapChapterCompletedPopupManager* popupManager_;
    };

    engine::Ref<ui::EventSystem> eventSystem;
    engine::Ref<ui::RectTransform> mapContentHost;
    engine::Ref<ChapterMapHud> hud;
    engine::Ref<ui::ScrollRect> mapScroller;
    engine::Ref<UiFadeScreen> fadeScreen;
    FailRecapChapterCompletedPopupManager failRecapChapterCompletedPopup;
    engine::Ref<LevelAutoStartManager> levelAutoStart;
    std::vector<engine::Ref<ChapterMapContent>> mapContentPrefabs;

    ~ChapterMapScene() override;

    // Process-wide entry settings for the next visit.
    static InTransitionType GetInTransitionType();
    static void SetInTransitionType(InTransitionType type);
    static bool ShouldStartLevelAfterAnimations();
    static void SetToChapterCompletionMode() { SetInTransitionType(InTransitionType::UnlockToNextChapter); }
    static void ScheduleNextLevelLaunchAfterAnimations();

    // A chapter slide is running or a scheduled change waits for its fade.
    bool IsPendingSceneChange() const override;
    void ScheduleSceneChange(Action sceneChangeAction) override;
    // The pending change does not happen; the slide stops where it is and input comes back.
    void CancelPendingSceneChange() override;
    void CancelTransitionAnimation();

    void HandleNavigateToNextChapterDrag();
    void HandleNavigateToPrevChapterDrag();
    void StartLevel(int levelIndex, bool skipTapToPlay);
    void StartTipLevel();
    void AnimateMapScroll(float target, float duration);

    const ChapterMapLiveData& LiveData() const { return *liveData_; }
    ChapterMapContent* MapContent() const { return mapContent_.Get(); }
    ChapterDragNavController* DragNav() const { return chapterDragNav_.get(); }
    ChapterNavIndicatorController* NavIndicators() const { return chapterNavIndicators_.get(); }

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Statics {
        InTransitionType inTransitionType = InTransitionType::Undefined;
        bool shouldStartLevelAfterAnimations = false;
    };
    static Statics& State();

    // The pins as last seen, animated up to the furthest level unlocked since.
    void ShowUnlockProgress(LevelPathController* path);
    void EnterBy(InTransitionType type, LevelPathController* path, ChapterMapTransport* transport);
    void FadeInFromCovered();
    // Arrived with a chapter just completed: once the unlock animation ends, the transport leaves.
    void EnterUnlockingNextChapter(LevelPathController* path, ChapterMapTransport* transport);
    void DepartForNextChapter();
    void EnterUnlockedFromPrevChapter(ChapterMapTransport* transport);
    void SetInputEnabled(bool enabled);
    void SetInputEnabledDelayed(float delay);
    void LeaveForChapter(int chapterIndex, InTransitionType entry, bool down);
    void SlideIn(bool fromAbove, std::function<void()> completion = nullptr);
    void SlideOut(bool down, std::function<void()> completion);
    void LeaveAfterCompletion();
    void RunPendingSceneChange();
    void PlayUiClick();

    GameData* gameData_ = nullptr;
    ChapterRepoModel* chapterRepo_ = nullptr;
    std::shared_ptr<ChapterMapLiveData> liveData_;
    engine::Ref<ChapterMapContent> mapContent_;
    std::unique_ptr<ChapterDragNavController> chapterDragNav_;
    std::unique_ptr<ChapterNavIndicatorController> chapterNavIndicators_;
    std::unique_ptr<FailRecapCompletedRewardController> failRecapCompletedRewardController_;
    float slideRestY_ = 0;  // where the map rests between slides
    tween::Tween sceneTransitionTween_;
    tween::Tween scrollTween_;
    Action pendingSceneChangeAction_;
    std::vector<engine::Subscription> subscriptions_;
};

const char* ToString(ChapterMapScene::InTransitionType type);

}  // namespace game
