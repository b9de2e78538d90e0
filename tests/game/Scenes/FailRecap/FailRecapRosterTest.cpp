// The fail roster and the fail-recap button, built from the game's own templates.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Model/FailRecapModel.h"
#include "game/Model/GameData.h"
#include "game/Scenes/FailRecap/UI/FailRecapButton.h"
#include "game/Scenes/FailRecap/UI/FailRecapRosterManager.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Text.h"
#include "tests/game/Common/WidgetWorld.h"

namespace {

using game::FailRecapRosterItem;
using game::FailRecapRosterPopup;
using ::testing::ElementsAre;
using Item = FailRecapRosterItem::ItemData;

// Runs the roster manager on a canvas with the game's popup template. Showing the roster fills the
// popup from the shared model, so a test sets completed levels and watched fails first, then calls
// Show(), and steps the world before pressing anything.
class FailRecapRosterTest : public gametest::WidgetWorld {
protected:
    FailRecapRosterTest() {
        MakeAudio();
        canvas = MakeCanvas();
        // The manager is given the popup component on the template's root, and its Show() makes
        // the popup that ActivePopup() returns.
        roster.rosterPrefab = engine::Resources::Load<engine::Prefab>("UI/FailRecapRosterPopup")
                                  ->Root()
                                  ->GetComponent<FailRecapRosterPopup>();
        roster.rosterHost = canvas;
        world.Step();
        // Drops whatever sounded during setup, so that ClipsPlayed() reports the test's own
        // clicks.
        audio::AudioSystem::Current().ClearHistory();
    }
    static game::ModelController& Model() { return game::ModelController::Instance(); }
    static void CompleteUpTo(int levelIndex) {
        Model().GameData().TryUpdateMaxCompletedLevelIndex(levelIndex);
    }
    // Copies the data out of the cells in their display order. A popup must be showing, as
    // ActivePopup() is dereferenced without a check.
    std::vector<Item> Items() const {
        std::vector<Item> out;
        for (auto& cell : roster.ActivePopup()->FailItems()) out.push_back(cell->Data());
        return out;
    }
    // Goes through a real tap at the button's centre, so the button must already be laid out and
    // not covered by something else.
    void Press(ui::Button* button) { world.Tap(button->rectTransform()->WorldRect().center()); }
    static bool Active(const engine::Ref<ui::Image>& img) { return img->gameObject()->activeSelf(); }

    ui::RectTransform* canvas = nullptr;
    game::FailRecapRosterManager roster;
};

// Levels: 0 a story level with fails at stages 0 and 2, 1 a dance level without fails, 2 a story
// level with a fail at stage 0.
TEST_F(FailRecapRosterTest, CellsListTheFailsOfCompletedLevelsInLevelThenStageOrder) {
    struct Case {
        int maxCompleted;
        std::vector<std::pair<int, int>> watched;
        std::vector<Item> items;
    };
    // The cases share one model, so they run with rising progress and the watched marks of earlier
    // cases carry over. An index of -1 means that no level is completed. Completing dance level 1
    // adds no cells, while level 2 adds one.
    const std::vector<Case> cases = {
        {-1, {}, {}},
        {0, {}, {{0, 0, false}, {0, 2, false}}},
        {1, {{0, 2}}, {{0, 0, false}, {0, 2, true}}},
        {2, {{0, 2}, {2, 0}}, {{0, 0, false}, {0, 2, true}, {2, 0, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxCompleted);
        CompleteUpTo(c.maxCompleted);
        for (auto [level, stage] : c.watched) Model().FailRecapModel().SetFailWatched(level, stage);
        // Both callbacks may be null when nobody listens. The marks are set before this call
        // because the cells take their data as the popup is filled.
        roster.Show(nullptr, nullptr);
        EXPECT_EQ(Items(), c.items);
        roster.Hide();
        // Hide() only marks the popup for destruction; the step removes it before the next case
        // shows a new one.
        world.Step();
    }
}

TEST_F(FailRecapRosterTest, CellsShowWatchedOrUnwatchedAndTheLevelThumbnail) {
    CompleteUpTo(2);
    Model().FailRecapModel().SetFailWatched(0, 2);
    roster.Show(nullptr, nullptr);
    world.Step();
    FailRecapRosterItem* unwatched = roster.ActivePopup()->FindFailItem(0, 0);
    FailRecapRosterItem* watched = roster.ActivePopup()->FindFailItem(0, 2);
    ASSERT_NE(unwatched, nullptr);
    ASSERT_NE(watched, nullptr);
    for (auto* cell : {unwatched, watched}) {
        // The regular frame and play indicator form one set, the watched frame, dim and icon the
        // other. Exactly one set may be active, so each image is compared with the flag or its
        // opposite.
        const bool w = cell->Data().isFailWatched;
        EXPECT_EQ(Active(cell->imgFrameRegular), !w);
        EXPECT_EQ(Active(cell->imgPlayIndicator), !w);
        EXPECT_EQ(Active(cell->imgFrameWatched), w);
        EXPECT_EQ(Active(cell->imgWatchedDim), w);
        EXPECT_EQ(Active(cell->imgWatchedIcon), w);
    }
    EXPECT_EQ(roster.ActivePopup()->FindFailItem(1, 0), nullptr);  // a dance level lists nothing
    EXPECT_EQ(roster.ActivePopup()->FindFailItem(0, 1), nullptr);  // a stage without a fail
}

TEST_F(FailRecapRosterTest, ClicksReachTheFirstCallbacksWithTheCellAndTheRosterStaysOpen) {
    CompleteUpTo(2);
    std::vector<std::string> events;
    roster.Show(
        [&] { events.push_back("close 1"); },
        [&](const Item& i) { events.push_back(fmt::format("item {} {}", i.levelIndex, i.stageIndex)); });
    FailRecapRosterPopup* first = roster.ActivePopup();
    // A second Show() while the roster is open keeps the existing popup and its callbacks; "close
    // 2" and "item 2" must never turn up in the events.
    roster.Show([&] { events.push_back("close 2"); }, [&](const Item&) { events.push_back("item 2"); });
    EXPECT_EQ(roster.ActivePopup(), first);
    EXPECT_EQ(engine::FindObjectsOfType<FailRecapRosterPopup>().size(), 1u);
    EXPECT_TRUE(first->IsShown());
    world.Step();

    Press(first->FindFailItem(2, 0)->btnGeneral.Get());
    world.Step();
    // The close button just reports the click. Taking the roster down is left to the owner, which
    // does it through Hide().
    Press(first->btnClose.Get());
    world.Step();
    EXPECT_THAT(events, ElementsAre("item 2 0", "close 1"));
    EXPECT_THAT(ClipsPlayed(), ElementsAre("Click", "Click"));
    EXPECT_TRUE(roster.IsShown());

    roster.Hide();
    // Destruction completes at the next step, so until then the popup must refuse input.
    EXPECT_TRUE(first->IsDestroying());
    EXPECT_FALSE(first->canvasGroup->interactable);
    // Showing a popup that is already on its way out must not make the manager report the roster
    // as shown again.
    first->Show();
    EXPECT_FALSE(roster.IsShown());
    world.Step();
    EXPECT_TRUE(engine::FindObjectsOfType<FailRecapRosterPopup>().empty());
}

TEST_F(FailRecapRosterTest, ScrollPositionOfACell) {
    struct Case {
        float y, content, viewport, position;
    };
    const Case cases[] = {
        {0, 1000, 400, 0.5f},                           // a centred cell, whatever the viewport
        {0, 1000, 900, 0.5f},                           //
        {250, 1000, 400, 0.85f},                        // f 0.75 -> 0.75 + 0.25 * 0.4
        {-250, 1000, 400, 0.15f}, {480, 1000, 400, 1},  // past the top end
        {-480, 1000, 400, 0},                           // past the bottom end
        {100, 0, 400, 1},                               // no content: stays at the top
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.y << " in " << c.content << " through " << c.viewport);
        // With y measured from the content's centre, f = y / content + 0.5, and the position is f
        // + (f - 0.5) * viewport / content, limited to 0 at the bottom and 1 at the top. For y =
        // 480 that gives 0.98 + 0.48 * 0.4 = 1.172, cut to 1. Zero content has to be handled
        // before the division.
        EXPECT_NEAR(FailRecapRosterPopup::EvalScrollPosition(c.y, c.content, c.viewport), c.position, 1e-5f);
    }
}

TEST_F(FailRecapRosterTest, NewRosterRestsAtTheTopAndScrollsToACell) {
    CompleteUpTo(2);
    roster.Show(nullptr, nullptr);
    world.Step();
    // Tall cells in one column, so that three of them overflow the viewport; made again in one step.
    FailRecapRosterPopup* popup = roster.ActivePopup();
    popup->failItemGroup->cellSize = {140, 300};
    popup->failItemGroup->constraintCount = 1;
    popup->Initialize();
    ui::ScrollRect* scroll = popup->scrollRect.Get();
    // Checked both before and after a step, because the layout that follows new cells could
    // otherwise move the position.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    world.Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

    // Looked up after Initialize(), which makes the cells again; a pointer taken earlier would
    // refer to a replaced cell.
    FailRecapRosterItem* cell = roster.ActivePopup()->FindFailItem(2, 0);
    roster.ActivePopup()->ScrollInstantlyTo(cell);
    const float h = scroll->content->rect().height, v = scroll->viewRect()->rect().height;
    // The expected value uses the heights the layout really produced, so it holds whatever the
    // template's spacing and padding are.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(),
                    FailRecapRosterPopup::EvalScrollPosition(cell->transform()->localPosition().y, h, v));
    roster.ActivePopup()->ScrollInstantlyTo(nullptr);  // an absent cell leaves the position alone
}

TEST_F(FailRecapRosterTest, BadgeShowsTheUnwatchedCountUpTo99AndHidesAtZero) {
    auto* button = engine::Instantiate(engine::Resources::Load<engine::Prefab>("UI/FailRecapButton")
                                           ->Root()
                                           ->GetComponent<game::FailRecapButton>(),
                                       canvas);
    EXPECT_FALSE(button->groupCounter->activeSelf());  // set for 0 when made
    struct Case {
        int count;
        bool shown;
        const char* text;
    };
    // Shown and hidden counts alternate, so the badge has to come back after hiding as well as go
    // away. A negative count hides it like zero, and 150 is capped at 99.
    const Case cases[] = {{5, true, "5"},      {-3, false, nullptr}, {99, true, "99"},
                          {0, false, nullptr}, {150, true, "99"},    {1, true, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        button->UpdateUnwatchedCounter(c.count);
        EXPECT_EQ(button->groupCounter->activeSelf(), c.shown);
        // The label's text is left unchecked while the badge is hidden.
        if (c.text) {
            EXPECT_EQ(button->lblCounter->text, c.text);
        }
    }

    int clicks = 0;
    button->OnClick.AddListener([&] { ++clicks; });
    world.Step();
    Press(button->btnMainButton.Get());
    world.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(ClipsPlayed(), ElementsAre("Click"));
    button->Hide();
    EXPECT_FALSE(button->IsShown());
    button->Show();
    EXPECT_TRUE(button->IsShown());
}

}  // namespace
