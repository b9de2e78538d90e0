// The "ChapterMap" scene over the game's content: which chapter it shows, the path replay from
// the stored index, over-drag and indicator navigation between chapters, leaving through its own
// fade and cancelling that, starting levels from pins and the play button, and the completion
// entry.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "game/Model/FailRecapModel.h"
#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/ChapterMap/ChapterMapHelper.h"
#include "game/Scenes/ChapterMap/ChapterMapScene.h"
#include "game/Scenes/Gameplay/GameplayScene.h"
#include "platform/engine/Objects.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiTextRenderer.h"
#include "tests/support/Throws.h"
#include "tests/support/World.h"

namespace {

using game::ChapterMapScene;
using game::LevelPinWidget;
using State = LevelPinWidget::VisualState;
// Boots the game over its content folder and drives the chapter map with simulated touches and
// stepped time, then compares the scene, chapter, pins, scroll position and input lock with what
// is expected. A test sets the progress first, opens a chapter next and, where it touches the
// screen, first runs past the entry slide. The stored index, the model's levels and the scene
// class's static transition state outlive a single map visit, so the order of calls and of table
// rows matters. The helpers look the scene up at each use, so they keep working after a load.
constexpr const char* KEY = "ChapterMapController.LastVisuallyUnlockedLevelIndex";
// Step for recording the walk and for holding a finger. Time checks allow two of these, about
// 0.033 s.
constexpr float FRAME = 1.f / 60.f;
constexpr float ENTRY = 1.2f;  // the slide in and the input lock are over

class ChapterMapSceneTest : public ::testing::Test {
protected:
    // Boots into the lobby rather than the map, so that a test can set its progress before it
    // loads the map itself.
    ChapterMapSceneTest() : world(Options()) {
        game::RegisterTypes(world.rt().Types());
        game::RegisterStartup(world.rt());
        world.rt().Boot("Lobby");
        world.Step();
    }
    // The time scale is static and would carry over into the next test, so it is put back to 1
    // here.
    ~ChapterMapSceneTest() override { engine::Time::SetTimeScale(1); }
    // Static because the constructor calls it to initialise the world, when no member of the
    // fixture exists yet.
    static test::WorldOptions Options() {
        test::WorldOptions o;
        o.contentDir = test::World::DataPath("../../content");
        return o;
    }

    game::GameData& Data() { return game::ModelController::Instance().GameData(); }
    // Progress as the map will find it: the highest unlocked level and the stored one (-1: none).
    void Progress(int maxUnlocked, int stored) {
        Data().SetMaxUnlockedLevelIndex(maxUnlocked, false);
        // A negative index deletes the key instead of storing -1, so that the scene finds the key
        // absent, as on a first visit.
        if (stored < 0)
            engine::PlayerPrefs::DeleteKey(KEY);
        else
            engine::PlayerPrefs::SetInt(KEY, stored);
    }
    // Loads the chapter and runs the scene's first frame.
    void Open(int chapter) {
        game::ChapterMapHelper::ShowScene(chapter);
        // The walk times in the tests are counted from after these two steps.
        world.Step();
        world.Step();
    }
    std::string ActiveScene() { return world.rt().ActiveScene().name(); }
    static ChapterMapScene* Scene() { return engine::FindObjectOfType<ChapterMapScene>(); }
    // Gives -1 when no map scene is loaded, so a chapter check made after leaving the map fails on
    // the value instead of dereferencing null.
    static int Chapter() { return Scene() ? Scene()->LiveData().chapterIndex : -1; }
    // Path, Pin and InputOn use the scene without a null check, so they may only be called while
    // the map is loaded.
    static game::LevelPathController& Path() { return *Scene()->MapContent()->levelPath; }
    static LevelPinWidget& Pin(int slot) { return *Path().levelEntries[static_cast<size_t>(slot)].levelPin; }
    static bool InputOn() { return Scene()->eventSystem->isActiveAndEnabled(); }
    // The cast needs a component that sits on a RectTransform, as the pins do. A rect at (100,
    // 200) of 80 by 40 gives the point (140, 220).
    static engine::Vector2 Centre(engine::Component& c) {
        const auto r = static_cast<ui::RectTransform*>(c.transform())->WorldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Renders the screen and taps the first entry with this label that is both interactable and
    // reachable. Returns false without tapping when there is none, which callers assert on. The
    // quotes are part of the label, so callers pass them too.
    bool Press(const std::string& label) {
        renderer.Render();
        for (auto& t : renderer.Tappables())
            if (t.label == label && t.interactable && t.reachable) {
                world.Tap(t.point);
                return true;
            }
        return false;
    }
    // A finger on the map away from the pins, moved by dy and held there for `hold` seconds.
    void OverDrag(float dy, float hold) {
        const engine::Vector2 a{100, 900}, b{100, 900 + dy};
        world.PointerDown(a);
        // Five even moves: a drag of 400 advances 80 units at a time.
        for (int i = 1; i <= 5; ++i) world.PointerDrag(engine::Vector2::Lerp(a, b, i / 5.f));
        // Repeats the drag at the end point for as long as the hold lasts, about 24 times for 0.4
        // s and about 3 times for 0.05 s.
        for (float t = 0; t < hold; t += FRAME) world.PointerDrag(b);
        world.PointerUp(b);
    }

    // Compares whole lines, so a longer line that merely contains the text is not a match.
    template <typename List>
    static bool Saw(const List& history, const std::string& line) {
        for (const auto& h : history)
            if (h == line) return true;
        return false;
    }

    // Declared before the renderer, so it is destroyed after it.
    test::World world;
    ui::UiTextRenderer renderer;
};

// Three visits in one world, each with its progress set anew over what the visit before has
// stored. The visits go to chapters 1, 2 and 3, yet slot i is expected to stand for level i in
// each of them.
TEST_F(ChapterMapSceneTest, ShowsTheAskedChapterAndReplaysThePathFromTheStoredIndex) {
    struct Case {
        const char* name;
        int stored;  // -1: never stored
        int maxUnlocked;
        std::vector<std::pair<std::string, float>> walk;  // pin changes after the first frame
    };
    // The walk starts at the stored level, or at level 0 when nothing is stored, and takes 0.7 s a
    // pin. From 3 to 5: pin 3 passes at 0.1 s, pin 4 at 0.8 s, and pin 5 becomes current at 1.5 s.
    // When both indices are equal nothing moves.
    const std::vector<Case> cases = {
        {"first visit", -1, 2, {{"0 Passed", 0.1f}, {"1 Passed", 0.8f}, {"2 Current", 1.5f}}},
        {"again without progress", 2, 2, {}},
        {"two new unlocks", 3, 5, {{"3 Passed", 0.1f}, {"4 Passed", 0.8f}, {"5 Current", 1.5f}}},
    };
    int chapter = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Progress(c.maxUnlocked, c.stored);
        chapter = (chapter + 1) % 4;
        Open(chapter);
        ASSERT_EQ(ActiveScene(), "ChapterMap");
        EXPECT_EQ(Chapter(), chapter);
        // The new index is stored by the end of the opening frames, before the walk has played, so
        // leaving early does not make it play again.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(KEY, -1), c.maxUnlocked);
        EXPECT_NEAR(Scene()->mapScroller->verticalNormalizedPosition(),
                    Path().GetLevelNormalizedY(c.maxUnlocked), 1e-5);

        // States after the opening frames. Only changes from here on are recorded, so a pin that
        // already stands as it should adds nothing to the walk.
        std::vector<State> states;
        for (int i = 0; i < 10; ++i) states.push_back(Pin(i).GetVisualState());
        std::vector<std::pair<std::string, float>> walk;
        const float start = engine::Time::time();
        // Two seconds outlast the longest walk, whose final change comes at 1.5 s, so a surplus
        // change would be caught as well.
        while (engine::Time::time() - start < 2.f) {
            world.Step(FRAME);
            for (int i = 0; i < 10; ++i)
                if (Pin(i).GetVisualState() != states[static_cast<size_t>(i)]) {
                    states[static_cast<size_t>(i)] = Pin(i).GetVisualState();
                    walk.push_back({std::to_string(i) + " " + game::ToString(states[static_cast<size_t>(i)]),
                                    engine::Time::time() - start});
                }
        }
        // Must stop the test on a mismatch, because the loop below indexes both lists by the size
        // of one.
        ASSERT_EQ(walk.size(), c.walk.size());
        for (size_t i = 0; i < walk.size(); ++i) {
            EXPECT_EQ(walk[i].first, c.walk[i].first);
            // A change is only noticed at the end of a step, hence the tolerance in frames.
            EXPECT_NEAR(walk[i].second, c.walk[i].second, 2 * FRAME) << c.walk[i].first;
        }
        // With level 5 unlocked, pins 0 to 4 are passed, pin 5 is current and pins 6 to 9 are
        // unvisited.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(Pin(i).GetVisualState(), i < c.maxUnlocked    ? State::Passed
                                               : i == c.maxUnlocked ? State::Current
                                                                    : State::Unvisited)
                << i;
    }
}

// The map's title picture comes with a random map; the line under it names the chapter shown.
TEST_F(ChapterMapSceneTest, TheScreenNamesTheChapterShown) {
    // Chapters count from 0 in the code and from 1 on the screen, so chapter 3 reads as "Chapter 4
    // of 4".
    const struct {
        int chapter;
        const char* line;
    } cases[] = {{0, "\"Chapter 1 of 4: New York\""},
                 {1, "\"Chapter 2 of 4: Tokyo\""},
                 {3, "\"Chapter 4 of 4: Rio de Janeiro\""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Open(c.chapter);
        ASSERT_EQ(Chapter(), c.chapter);
        const std::string screen = renderer.Render();
        EXPECT_NE(screen.find(c.line), std::string::npos) << screen;
    }
}

// A change needs both the length and the hold: from chapter 1 a drag of 400 held for 0.4 s goes
// on, while 400 held for 0.05 s or 250 held for 0.6 s does not. Past the top lies the next
// chapter, past the bottom the previous one. Chapter 0 has none below and chapter 3 none above, so
// there the map stays.
TEST_F(ChapterMapSceneTest, OverDragBeyondAnEndForMoreThanAMomentOpensTheNeighbour) {
    struct Case {
        int chapter;
        bool top;  // dragged past the top (else past the bottom)
        float length;
        float hold;
        int expected;
    };
    // 400 units take the map just past a tenth beyond its end; 250 stay short of it.
    const std::vector<Case> cases = {
        {0, false, 400, 0.4f, 0}, {0, true, 400, 0.4f, 1},   {1, false, 400, 0.4f, 0},
        {1, true, 400, 0.4f, 2},  {1, false, 400, 0.05f, 1}, {1, true, 400, 0.05f, 1},
        {1, false, 250, 0.6f, 1}, {3, true, 400, 0.4f, 3},   {3, false, 400, 0.4f, 2},
        {2, false, 400, 0.3f, 1},
    };
    // Equal indices mean no walk, and level 0 leaves the map at its bottom end. That is why only
    // the rows for the top have to move the scroller first.
    Progress(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "chapter " << c.chapter << (c.top ? " top " : " bottom ")
                                          << c.length << " held " << c.hold);
        Open(c.chapter);
        world.RunFor(ENTRY);
        // A drag made while input is still locked would prove nothing about the rows that expect
        // no change.
        ASSERT_TRUE(InputOn());
        if (c.top) Scene()->mapScroller->SetVerticalNormalizedPosition(1);
        // Up moves the map up, past its bottom end; down past its top.
        OverDrag(c.top ? -c.length : c.length, c.hold);
        world.RunFor(1.f);
        ASSERT_EQ(ActiveScene(), "ChapterMap");
        EXPECT_EQ(Chapter(), c.expected);
        // The transition type is static, so it has to be back at Undefined after use or it would
        // colour a later visit.
        if (c.expected != c.chapter) {
            // The next visit slid in from the side it came from.
            EXPECT_EQ(ChapterMapScene::GetInTransitionType(), ChapterMapScene::InTransitionType::Undefined);
        } else {
            // Checked only when the chapter stayed: after a change the new map may still be within
            // its own entry, which lasts 1.2 s against the 1 s run here.
            EXPECT_TRUE(InputOn());
        }
    }
}

TEST_F(ChapterMapSceneTest, OverDragTimerStartsAgainAtEachOverDrag) {
    Progress(0, 0);
    Open(1);
    world.RunFor(ENTRY);
    // Each is over before its moment is; together they would be longer.
    OverDrag(400, 0.05f);
    // A hold of 0.3 s is enough for a change in the test above, so a timer that kept running
    // through this pause would open chapter 0.
    world.RunFor(0.3f);
    OverDrag(400, 0.05f);
    world.RunFor(1.f);
    EXPECT_EQ(Chapter(), 1);
}

TEST_F(ChapterMapSceneTest, IndicatorsUnfoldNearTheEndsThatHaveANeighbourAndNavigate) {
    struct Case {
        int chapter;
        float position;
        bool next, prev;
    };
    // An indicator needs the map near that end and a chapter beyond it. Position 0.1 still counts
    // as near the bottom and 0.5 as near neither end. The first chapter shows nothing at its
    // bottom, the last nothing at its top.
    const std::vector<Case> cases = {{0, 0.f, false, false},  {0, 1.f, true, false},  {1, 0.1f, false, true},
                                     {1, 0.5f, false, false}, {3, 1.f, false, false}, {3, 0.f, false, true}};
    Progress(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "chapter " << c.chapter << " at " << c.position);
        Open(c.chapter);
        world.RunFor(ENTRY);
        Scene()->mapScroller->SetVerticalNormalizedPosition(c.position);
        world.Step();
        EXPECT_EQ(Scene()->hud->IsNextIndicatorVisible(), c.next);
        EXPECT_EQ(Scene()->hud->IsPrevIndicatorVisible(), c.prev);
        EXPECT_EQ(Scene()->hud->topGroup->activeSelf(), c.next);
    }
    // Relies on the last row having left chapter 3 open at its bottom, where the previous chapter
    // is on offer. Reordering the table would break this.
    ASSERT_TRUE(Press("\"Previous chapter\""));
    // Read straight after the press: input and the HUD are off while the change is pending, which
    // keeps a further tap from starting another one.
    EXPECT_FALSE(InputOn());
    EXPECT_FALSE(Scene()->hud->IsHudVisible());
    world.RunFor(0.5f);
    EXPECT_EQ(Chapter(), 2);
}

// Presses the same button twice, cancelling the first time and letting the change run the second,
// so the cancel must also leave the scene able to go.
TEST_F(ChapterMapSceneTest, BackLeavesForTheLobbyBehindTheFadeUnlessCancelled) {
    Progress(0, 0);
    Open(1);
    world.RunFor(ENTRY);
    ASSERT_TRUE(Press("\"Back\""));
    EXPECT_TRUE(Scene()->IsPendingSceneChange());
    EXPECT_FALSE(InputOn());
    Scene()->CancelPendingSceneChange();
    EXPECT_FALSE(Scene()->IsPendingSceneChange());
    // Twice the 0.5 s in which the uncancelled press below reaches the lobby, so a load that
    // survived the cancel would show.
    world.RunFor(1.f);
    EXPECT_EQ(ActiveScene(), "ChapterMap");
    EXPECT_TRUE(InputOn());
    EXPECT_TRUE(Scene()->hud->IsHudVisible());
    EXPECT_FLOAT_EQ(Scene()->fadeScreen->Alpha(), 0.f);

    // A chapter slide cancelled half way: the map stays on this chapter and answers again.
    Scene()->HandleNavigateToNextChapterDrag();
    EXPECT_TRUE(Scene()->IsPendingSceneChange());
    world.RunFor(0.1f);
    Scene()->CancelPendingSceneChange();
    world.RunFor(1.f);
    EXPECT_EQ(Chapter(), 1);
    EXPECT_TRUE(InputOn());

    ASSERT_TRUE(Press("\"Back\""));
    world.RunFor(0.5f);
    EXPECT_EQ(ActiveScene(), "Lobby");
}

TEST_F(ChapterMapSceneTest, PinsAndThePlayButtonStartLevelsWithoutTapToPlay) {
    Progress(3, 3);
    Open(0);
    world.RunFor(ENTRY);
    // Nothing completed yet: the fail-recap corner stays hidden.
    EXPECT_FALSE(game::ModelController::Instance().FailRecapModel().CanShowFailRecapHud());
    EXPECT_FALSE(Scene()->hud->failRecapHud.rootLayouts[0]->activeSelf());

    struct Case {
        std::function<void()> press;
        int level;  // -1: nothing starts
    };
    // Level 3 is the highest unlocked, so the tap on pin 4 is refused, pin 1 replays a passed
    // level, and the play button, labelled one above the index, starts level 3. The refused tap
    // comes first, before another row has handed over launch parameters.
    const std::vector<Case> cases = {
        {[this] { world.Tap(Centre(Pin(4))); }, -1},
        {[this] { world.Tap(Centre(Pin(1))); }, 1},
        {[this] { ASSERT_TRUE(Press("\"Level 4\"")); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Back to 0 before each press, so that an index left by the row before cannot satisfy the
        // check below.
        Data().SetCurrentLevelIndex(0, false);
        // An ASSERT inside the lambda only leaves the lambda, so the checks below still run when
        // the button is not found.
        c.press();
        if (c.level < 0) {
            EXPECT_FALSE(Scene()->IsPendingSceneChange());
            EXPECT_FALSE(game::GameplayScene::HasPendingSceneParams());
            continue;
        }
        EXPECT_TRUE(Scene()->IsPendingSceneChange());
        EXPECT_EQ(Data().GetCurrentLevelIndex(), c.level);
        ASSERT_TRUE(game::GameplayScene::HasPendingSceneParams());
        const auto record = game::GameplayScene::RetrieveSceneLaunchParams();
        EXPECT_EQ(record.levelIndex, c.level);
        EXPECT_TRUE(record.skipTapToPlay);
        // Calls off the load so that the map is still there for the next row, then gives it time
        // to take touches again.
        Scene()->CancelPendingSceneChange();
        world.RunFor(0.5f);
    }
}

TEST_F(ChapterMapSceneTest, CompletionEntryGoesOnToTheNextChapterOrGivesTheLastOneBack) {
    Progress(4, 4);
    // A static switch that has to be set before the load, since the scene acts on it as it opens.
    ChapterMapScene::SetToChapterCompletionMode();
    Open(1);
    EXPECT_FALSE(Scene()->hud->btnPlay->gameObject()->activeSelf());
    world.RunFor(0.3f);
    EXPECT_TRUE(Saw(Scene()->MapContent()->mapTransport->GetAnimator()->HistoryTexts(), "SetTrigger Depart"));
    EXPECT_FALSE(InputOn());
    // Two seconds after opening, the departure and the load are over and the next chapter is in
    // its arrival.
    world.RunFor(1.7f);
    // The next chapter: the vehicle arrives at the bottom and the player gets the map 1.25 s later.
    ASSERT_EQ(Chapter(), 2);
    EXPECT_EQ(ChapterMapScene::GetInTransitionType(), ChapterMapScene::InTransitionType::Undefined);
    // The arrival holds the map at the bottom although level 4, the current one, lies further up.
    EXPECT_FLOAT_EQ(Scene()->mapScroller->verticalNormalizedPosition(), 0.f);
    EXPECT_TRUE(Saw(Scene()->MapContent()->mapTransport->GetAnimator()->HistoryTexts(), "SetTrigger Arrive"));
    EXPECT_FALSE(Scene()->hud->btnPlay->gameObject()->activeSelf());
    EXPECT_FALSE(InputOn());
    world.RunFor(1.3f);
    EXPECT_TRUE(Scene()->hud->btnPlay->gameObject()->activeSelf());
    EXPECT_TRUE(InputOn());

    // The last chapter has none to go on to.
    ChapterMapScene::SetToChapterCompletionMode();
    Open(3);
    // Longer than the 2 s in which chapter 1 moved on above, so a change started from here would
    // have shown.
    world.RunFor(3.f);
    EXPECT_EQ(Chapter(), 3);
    EXPECT_TRUE(InputOn());
}

// Clears the asked chapter and loads the scene by name, since ShowScene would ask for one. The
// chapter drawn is not fixed, so only its range from 0 to 3 is checked.
TEST_F(ChapterMapSceneTest, WithoutAnAskedChapterTheSceneDrawsOne) {
    Progress(0, 0);
    game::ChapterMapHelper::ResetChapterIndexToLoad();
    engine::SceneManager::LoadScene("ChapterMap");
    world.Step();
    world.Step();
    ASSERT_NE(Scene(), nullptr);
    EXPECT_GE(Chapter(), 0);
    EXPECT_LT(Chapter(), 4);
    EXPECT_FALSE(ChapterMapScene::ShouldStartLevelAfterAnimations());
}

TEST_F(ChapterMapSceneTest, AChapterWithAllFailsWatchedOffersItsBadgeOnce) {
    Progress(0, 0);
    auto& failRecap = game::ModelController::Instance().FailRecapModel();
    // Set before the scene opens, because the popup is expected to exist after the opening frames.
    failRecap.SetChapterFailCompleted(2);
    Open(2);
    auto& popups = Scene()->failRecapChapterCompletedPopup;
    ASSERT_NE(popups.PopupInstance(), nullptr);
    EXPECT_EQ(popups.ChapterIndex(), 2);
    int claims = 0;
    auto sub = popups.OnRewardClaimed.Subscribe([&] { ++claims; });
    world.RunFor(ENTRY);
    ASSERT_TRUE(Press("\"Claim\""));
    EXPECT_TRUE(failRecap.IsFailCompletionBadgeClaimed(2));
    EXPECT_TRUE(Scene()->hud->failRecapHud.failCompleteBadge.isShown);
    // The claim takes effect at once, with the index back at -1, while the popup object gets
    // another 0.4 s to disappear.
    EXPECT_EQ(popups.ChapterIndex(), -1);
    EXPECT_EQ(claims, 1);
    world.RunFor(0.4f);
    EXPECT_EQ(engine::FindObjectOfType<game::FailRecapChapterCompletePopup>(), nullptr);
    // Claimed: the next visit offers nothing.
    Open(2);
    EXPECT_EQ(Scene()->failRecapChapterCompletedPopup.PopupInstance(), nullptr);
}

// Follows the states from NotInitiated over AwaitingAnimations and PendingLevelStart back to
// NotInitiated, once through the delay running out and once through a touch.
TEST_F(ChapterMapSceneTest, LevelAutoStartRunsAfterItsDelayUnlessTheScreenIsTouched) {
    using AutoStart = game::LevelAutoStartManager;
    Progress(0, 0);
    Open(0);
    world.RunFor(ENTRY);
    AutoStart& autoStart = *Scene()->levelAutoStart;
    int started = 0;
    autoStart.InitiateLevelAutoStart([&] { ++started; });
    EXPECT_EQ(autoStart.GetState(), AutoStart::State::AwaitingAnimations);
    // A second start while one is waiting throws and leaves the first in place: the count below
    // rises through the first action, as the one refused here is empty.
    EXPECT_TRUE(test::ThrowsWithMessage<std::exception>(
        [&] { autoStart.InitiateLevelAutoStart([] {}); },
        "The state is not matched to \"NotInitiated\". Current state is AwaitingAnimations"))
        << "a second start was taken";
    autoStart.OnMapAnimationsCompleted(1.f);
    EXPECT_EQ(autoStart.GetState(), AutoStart::State::PendingLevelStart);
    // 0.9 s and then 0.2 s more fall on either side of the 1 s delay.
    world.RunFor(0.9f);
    EXPECT_EQ(started, 0);
    world.RunFor(0.2f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(autoStart.GetState(), AutoStart::State::NotInitiated);

    autoStart.InitiateLevelAutoStart([&] { ++started; });
    autoStart.OnMapAnimationsCompleted(1.f);
    // The point is away from the pins, so it is the touch itself that drops the pending start.
    world.PointerDown({100, 900});
    world.PointerUp({100, 900});
    EXPECT_EQ(autoStart.GetState(), AutoStart::State::NotInitiated);
    // Outlasts the 1 s delay, so a start that was still pending would raise the count to 2.
    world.RunFor(1.5f);
    EXPECT_EQ(started, 1);
}

}  // namespace
