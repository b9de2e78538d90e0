/*
 * Declares a HUD that reports clicks on its main buttons as events and leaves the decisions to its
 * owner, which in turn sets title, chapter line and visibility. The fail-recap corner is a nested
 * serialized struct with its own subscriptions and opens its scenes itself through the transition
 * manager handed to Initialize. Visibility is kept in flags beside the animator parameters, so the
 * getters answer without asking the animator.
 */
#pragma once
// The chapter map's HUD: the chapter title (the map's picture and a line naming the chapter shown),
// the play button for the highest unlocked level, the back button, the next and previous chapter
// indicators that fold away, and the fail-recap corner (roster button, a snapshot of one unwatched
// fail, the chapter's completion badge).
#include <memory>
#include <string>
#include <vector>

#include "game/Common/SceneTransitions/ISceneTransitionManager.h"
#include "game/Scenes/ChapterMap/ChapterMapLiveData.h"
#include "game/Scenes/ChapterMap/PlayButtonWidget.h"
#include "game/Scenes/FailRecap/UI/FailRecapRosterItem.h"
#include "game/Scenes/FailRecap/UI/FailRecapRosterManager.h"
#include "platform/animator/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace game {

class ChapterMapHud : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "ChapterMapHud";
    static constexpr const char* PARAM_TOP_GROUP_FOLDED = "TopGroupFolded";
    static constexpr const char* PARAM_BOTTOM_GROUP_FOLDED = "BottomGroupFolded";
    static constexpr const char* PARAM_HUD_VISIBLE = "HudVisible";

    // Needs Initialize before its buttons can do anything. Show and Hide act on rootLayouts only;
    // the snapshot and the badge keep their own shown state.
    struct FailRecapSubHud {
        struct FailSnapshotButton {
            engine::Ref<engine::GameObject> layoutRoot;
            engine::Ref<ui::Button> btnGeneral;
            engine::Ref<ui::Image> imgThumbnail;
            // Tracks calls to Show and Hide, not the object's real active state.
            bool isShown = false;

            void Show();
            void Hide();
            void Serialize(engine::Fields& f);
        };
        struct FailCompleteBadge {
            engine::Ref<engine::GameObject> layoutRoot;
            engine::Ref<ui::Button> btnGeneral;
            bool isShown = false;

            void Show();
            void Hide();
            void Serialize(engine::Fields& f);
        };

        std::vector<engine::Ref<engine::GameObject>> rootLayouts;
        engine::Ref<ui::Button> btnFailRecapRoster;
        FailRecapRosterManager failRecapRosterManager;
        FailSnapshotButton failSnapshotButton;
        FailCompleteBadge failCompleteBadge;
        // Shared with the scene and read-only here; supplies the chapter whose badge and
        // completion are checked.
        std::shared_ptr<const ChapterMapLiveData> liveData;
        // Not owned; it must outlive this struct's click handlers.
        ISceneTransitionManager* sceneTransitions = nullptr;
        bool isShown = false;
        // Set by Initialize when the model does not allow the corner. From then on Show and Hide
        // are both no-ops.
        bool isFailRecapHudDisabled = false;

        void Initialize(std::shared_ptr<const ChapterMapLiveData> data, ISceneTransitionManager& transitions);
        void Show();
        void Hide();
        // Called when the completion reward is claimed, so the badge appears without running
        // Initialize again.
        void ShowCompleteBadge() { failCompleteBadge.Show(); }
        void Serialize(engine::Fields& f);

    private:
        void ShowFailRoster();
        void ShowFailRecap(int levelIndex, int stageIndex);
        // Held apart from the HUD's own clicks_, so Initialize can clear these without touching
        // the main buttons.
        std::vector<engine::Subscription> clicks_;
    };

    engine::Ref<animator::Animator> animator;
    engine::Ref<ui::Image> imgChapterTitle;
    engine::Ref<ui::Text> lblChapter;
    engine::Ref<PlayButtonWidget> btnPlay;
    engine::Ref<ui::Button> btnBack;
    engine::Ref<ui::Button> btnNextChapterIndicator;
    engine::Ref<ui::Button> btnPrevChapterIndicator;
    // What the three animator parameters fold and show.
    engine::Ref<engine::GameObject> topGroup;
    engine::Ref<engine::GameObject> bottomGroup;
    engine::Ref<engine::GameObject> hudGroup;
    FailRecapSubHud failRecapHud;

    // Raised by the Handle methods below, which do nothing else; click sounds and navigation
    // belong to the subscriber.
    engine::Event<> OnNextChapterIndicatorClicked;
    engine::Event<> OnPrevChapterIndicatorClicked;
    engine::Event<> OnPlayButtonClicked;
    engine::Event<> OnBackButtonClicked;

    // Only the fail-recap corner needs these two; the rest of the HUD works from Awake on.
    void Initialize(std::shared_ptr<const ChapterMapLiveData> liveData,
                    ISceneTransitionManager& sceneTransitions);
    void SetChapterTitleImage(ui::Sprite* sprite);
    // "Chapter 2 of 4: Tokyo" for the chapter at that index.
    void SetChapter(int chapterIndex, int chapterCount, const std::string& title);
    // Calls with the current value are ignored, so these three setters may be called every frame.
    void SetHudVisible(bool visible);
    void SetNextChapterIndicatorVisible(bool visible);
    void SetPrevChapterIndicatorVisible(bool visible);
    void SetPlayButtonVisible(bool visible);
    bool IsHudVisible() const { return isHudVisible_; }
    bool IsNextIndicatorVisible() const { return isNextIndicatorVisible_; }
    bool IsPrevIndicatorVisible() const { return isPrevIndicatorVisible_; }
    void HandleNextChapterIndicatorClick() { OnNextChapterIndicatorClicked.Invoke(); }
    void HandlePrevChapterIndicatorClick() { OnPrevChapterIndicatorClicked.Invoke(); }
    void HandlePlayButtonClick() { OnPlayButtonClicked.Invoke(); }
    void HandleBackButtonClick() { OnBackButtonClicked.Invoke(); }

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    // Copies the three flags onto the group objects.
    void ApplyGroups();

    // Starting values for a HUD without an animator; with one, Awake overwrites all three.
    bool isNextIndicatorVisible_ = false;
    bool isPrevIndicatorVisible_ = false;
    bool isHudVisible_ = true;
    std::vector<engine::Subscription> clicks_;
};

}  // namespace game
