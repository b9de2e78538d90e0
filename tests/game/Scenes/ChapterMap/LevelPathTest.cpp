// The chapter map's level path on its sample template (12 slots, two route dots after each pin
// but the last): binding levels to slots, showing progress at once, the walk along the path with
// its timing, scroll positions, pin touches and the clouds.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "game/Scenes/ChapterMap/ChapterMapContent.h"
#include "game/Scenes/ChapterMap/CloudGroupController.h"
#include "game/Scenes/ChapterMap/LevelPathController.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/World.h"

namespace {

using game::LevelPathController;
using game::LevelPinWidget;
using State = LevelPinWidget::VisualState;

// Puts the level path of one map prefab through its calls, without the scene around it, and reads
// the outcome from the pins and dots. Initialize comes first and binds a run of levels to the
// slots, UpdateLevelPinState then shows a progress at once, and AnimateUnlockProgress walks from
// one level to another over time. Two numberings are in play: slots run from 0 to 11 on the map,
// while global level indices start wherever the chapter does. The walk is timed on the engine's
// clock, which the tests step themselves.
constexpr int SLOTS = 12;
// Finer than a usual frame, so that the tolerance of two steps on the walk's times is only about
// 0.017 s.
constexpr float FRAME = 1.f / 120.f;

class LevelPathTest : public ::testing::Test {
protected:
    // Builds by hand what a scene would bring along: a canvas to hold the map and an event system
    // for the pointer tests.
    LevelPathTest() : world(Options()) {
        game::RegisterTypes(world.rt().Types());
        auto* canvas = ui::RectTransform::CreateObject("Canvas");
        canvas->gameObject()->AddComponent<ui::Canvas>();
        engine::GameObject::Create("Events")->AddComponent<ui::EventSystem>();
        auto* prefab = engine::Resources::Load<engine::Prefab>("UI/ChapterMap/ChapterMapCoast");
        content = engine::Instantiate(prefab->Root()->GetComponent<game::ChapterMapContent>(), canvas);
        path = content->levelPath.Get();
        world.Step();
    }
    static test::WorldOptions Options() {
        test::WorldOptions o;
        o.contentDir = test::World::DataPath("../../content");
        return o;
    }

    // `count` levels from global index `first`; the listed ones switched off.
    static std::vector<game::LevelRepoModel::LevelInfo> Levels(int first, int count,
                                                               std::vector<int> disabled = {}) {
        std::vector<game::LevelRepoModel::LevelInfo> out(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            out[static_cast<size_t>(i)].globalLevelIndex = first + i;
            // Sets the flag if one of the listed numbers is this level. Levels(20, 6, {23}) gives
            // levels 20 to 25 with only 23 switched off, and a listed number outside the run has
            // no effect.
            for (int d : disabled) out[static_cast<size_t>(i)].isDisabled |= d == first + i;
        }
        return out;
    }
    LevelPinWidget& Pin(int slot) { return *path->levelEntries[static_cast<size_t>(slot)].levelPin; }
    // Returns a copy of the flags, so that RecordWalk can hold the old ones against the new. The
    // last slot has no dots and gives an empty list.
    std::vector<bool> Dots(int slot) {
        std::vector<bool> out;
        for (auto& d : path->levelEntries[static_cast<size_t>(slot)].routeDots) out.push_back(d->IsFilled());
        return out;
    }
    std::vector<State> States() {
        std::vector<State> out;
        for (int i = 0; i < SLOTS; ++i) out.push_back(Pin(i).GetVisualState());
        return out;
    }
    engine::Vector2 PinPoint(int slot) {
        const auto r = static_cast<ui::RectTransform*>(Pin(slot).transform())->WorldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    // Runs until the walk is over, noting when each pin and dot changed (seconds from now).
    std::vector<std::pair<std::string, float>> RecordWalk(float seconds) {
        // Events found in the same step come out in slot order, a pin before its own dots,
        // whatever their order within that step.
        std::vector<std::pair<std::string, float>> events;
        auto states = States();
        std::vector<std::vector<bool>> dots;
        for (int i = 0; i < SLOTS; ++i) dots.push_back(Dots(i));
        const float start = engine::Time::time();
        // Runs for the whole time given even if the walk ends sooner, so the caller has to allow
        // enough: 2 s for a walk whose last change comes at 1.5 s.
        while (engine::Time::time() - start < seconds) {
            world.Step(FRAME);
            const float t = engine::Time::time() - start;
            for (int i = 0; i < SLOTS; ++i) {
                if (Pin(i).GetVisualState() != states[static_cast<size_t>(i)])
                    events.push_back(
                        {"pin " + std::to_string(i) + " " + game::ToString(Pin(i).GetVisualState()), t});
                const auto now = Dots(i);
                // Only a dot that fills is noted, and one that empties leaves no event. Pins are
                // noted at each change of state.
                for (size_t k = 0; k < now.size(); ++k)
                    if (now[k] && !dots[static_cast<size_t>(i)][k])
                        events.push_back({"dot " + std::to_string(i) + "." + std::to_string(k), t});
                dots[static_cast<size_t>(i)] = now;
            }
            states = States();
        }
        return events;
    }

    test::World world;
    // Both pointers refer to objects of the world and are not owned here.
    game::ChapterMapContent* content = nullptr;
    LevelPathController* path = nullptr;
};

// Ten levels on twelve slots leave slots 10 and 11 without one. Progress to level 40 lies far
// beyond them, so they would open if progress alone decided.
TEST_F(LevelPathTest, SlotsWithoutALevelAreLockedForGood) {
    path->Initialize(Levels(0, 10));
    EXPECT_EQ(path->TotalValidLevels(), 10);
    EXPECT_EQ(path->LevelCapacity(), SLOTS);
    path->UpdateLevelPinState(40);
    for (int slot : {10, 11}) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(Pin(slot).IsPermanentlyDisabled());
        EXPECT_EQ(Pin(slot).GetVisualState(), State::Unvisited);
        EXPECT_EQ(path->levelEntries[static_cast<size_t>(slot)].globalLevelIndex, -1);
    }
    EXPECT_EQ(Dots(10), (std::vector<bool>{false, false}));
    EXPECT_EQ(Pin(9).GetVisualState(), State::Passed);
    // The number on a pin is one above the global index.
    EXPECT_EQ(Pin(9).LevelNum(), 10);

    // A walk over the end leaves them locked too.
    path->AnimateUnlockProgress(0, 40);
    // Ample for the whole chapter: at 0.7 s a pin, ten pins take about 7 s.
    world.RunFor(10);
    EXPECT_EQ(Pin(10).GetVisualState(), State::Unvisited);
    EXPECT_EQ(Dots(10), (std::vector<bool>{false, false}));
}

TEST_F(LevelPathTest, ProgressShowsAtOncePassedCurrentAndLocked) {
    // A chapter from global level 20, whose level 23 is switched off.
    path->Initialize(Levels(20, 6, {23}));
    // Level 22 is slot 2 here, as 22 - 20 = 2. Slots 0 and 1 are therefore passed, and slots 6 to
    // 11, which have no level, look the same as those not reached yet.
    path->UpdateLevelPinState(22);
    EXPECT_EQ(States(),
              (std::vector<State>{State::Passed, State::Passed, State::Current, State::Unvisited,
                                  State::Unvisited, State::Unvisited, State::Unvisited, State::Unvisited,
                                  State::Unvisited, State::Unvisited, State::Unvisited, State::Unvisited}));
    // Dots go with the pin before them: filled after a passed pin, empty after the current one.
    EXPECT_EQ(Dots(1), (std::vector<bool>{true, true}));
    EXPECT_EQ(Dots(2), (std::vector<bool>{false, false}));
    EXPECT_EQ(Pin(0).LevelNum(), 21);
    // Passing the switched-off level leaves its pin locked.
    path->UpdateLevelPinState(24);
    EXPECT_EQ(Pin(3).GetVisualState(), State::Unvisited);
    EXPECT_EQ(Pin(4).GetVisualState(), State::Current);
}

// The height is the slot divided by 11, the index of the last slot: level 15 is slot 5 and gives
// 5/11. Levels before the chapter give 0, and levels after it stay at slot 9, the last one with a
// level, so the result is 9/11 and not the top of the map.
TEST_F(LevelPathTest, NormalizedPositionsClampToTheChapter) {
    path->Initialize(Levels(10, 10));
    const std::vector<std::pair<int, float>> cases = {
        {0, 0.f}, {10, 0.f}, {11, 1.f / 11}, {15, 5.f / 11}, {19, 9.f / 11}, {20, 9.f / 11}, {99, 9.f / 11}};
    for (auto [index, y] : cases) EXPECT_FLOAT_EQ(path->GetLevelNormalizedY(index), y) << index;
    EXPECT_FLOAT_EQ(path->GetLevelNormalizedYLast(), 9.f / 11);
    // Unlike the heights, lookups do not clamp: an index outside the chapter gives -1 here and an
    // exception from FindEntry.
    EXPECT_EQ(path->GlobalToLevelEntryIndex(12), 2);
    EXPECT_EQ(path->GlobalToLevelEntryIndex(25), -1);
    EXPECT_THROW(path->FindEntry(25), std::exception);
    // Called again to read the message, since EXPECT_THROW consumes the exception. If nothing were
    // thrown, the check above would already have failed.
    try {
        path->FindEntry(25);
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Cannot find a LevelEntry for global level index: 25");
    }
}

// A slot takes 0.7 s: the first dot fills 0.35 s after its pin passes, the second 0.2 s later, and
// the next pin changes 0.15 s after that. From pin 3 at 0.1 s this gives dots at 0.45 and 0.65 and
// pin 4 at 0.8. The target pin turns current instead of passed, and its dots stay empty.
TEST_F(LevelPathTest, WalkPassesEachPinThenItsDotsAndEndsOnTheCurrentOne) {
    path->Initialize(Levels(0, 10));
    path->UpdateLevelPinState(3);
    path->AnimateUnlockProgress(3, 5);
    bool done = false;
    path->ExecuteAfterUnlockProgressAnimation([&] { done = true; });
    EXPECT_FALSE(done);
    // No step lies between starting the walk and this call, so the recorded times count from the
    // walk's start.
    const auto events = RecordWalk(2.f);
    const std::vector<std::pair<std::string, float>> expected = {
        {"pin 3 Passed", 0.1f}, {"dot 3.0", 0.45f}, {"dot 3.1", 0.65f},     {"pin 4 Passed", 0.8f},
        {"dot 4.0", 1.15f},     {"dot 4.1", 1.35f}, {"pin 5 Current", 1.5f}};
    ASSERT_EQ(events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].first, expected[i].first);
        EXPECT_NEAR(events[i].second, expected[i].second, 2 * FRAME) << expected[i].first;
    }
    EXPECT_TRUE(done);
    // Once over, a waiting action runs at once.
    bool again = false;
    path->ExecuteAfterUnlockProgressAnimation([&] { again = true; });
    EXPECT_TRUE(again);
}

// Level 14 has no slot in this chapter, so no pin becomes current. Pins 8 and 9 change at about
// 0.1 s and 0.8 s, well within the 3 s.
TEST_F(LevelPathTest, WalkBeyondTheChapterEndsWithTheLastPinPassed) {
    path->Initialize(Levels(0, 10));
    path->UpdateLevelPinState(8);
    path->AnimateUnlockProgress(8, 14);
    world.RunFor(3);
    EXPECT_EQ(Pin(8).GetVisualState(), State::Passed);
    EXPECT_EQ(Pin(9).GetVisualState(), State::Passed);
    EXPECT_EQ(Dots(8), (std::vector<bool>{true, true}));
}

TEST_F(LevelPathTest, OnlyVisitedPinsAnswerTouches) {
    path->Initialize(Levels(0, 10));
    // Pin 0 is now passed, pin 1 current and pin 2 not reached.
    path->UpdateLevelPinState(1);
    std::vector<int> clicked;
    auto sub = path->OnLevelClicked.Subscribe([&](LevelPinWidget*, int index) { clicked.push_back(index); });

    // A pin not reached yet neither shrinks nor answers.
    world.PointerDown(PinPoint(2));
    EXPECT_FLOAT_EQ(Pin(2).transform()->localScale().x, 1.f);
    EXPECT_FALSE(Pin(2).IsTouchedDown());
    world.PointerUp(PinPoint(2));
    EXPECT_TRUE(clicked.empty());

    world.PointerDown(PinPoint(1));
    EXPECT_TRUE(Pin(1).IsTouchedDown());
    // The pin takes its larger size at once on touch, but eases back after the release, hence the
    // wait before the next check.
    EXPECT_FLOAT_EQ(Pin(1).transform()->localScale().x, 1.2f);
    world.PointerUp(PinPoint(1));
    EXPECT_FALSE(Pin(1).IsTouchedDown());
    world.RunFor(0.6f);
    EXPECT_NEAR(Pin(1).transform()->localScale().x, 1.f, 1e-3);
    world.Tap(PinPoint(0));
    // The passed pin answers as the current one does. The chapter starts at level 0, so the
    // reported global indices equal the slots.
    EXPECT_EQ(clicked, (std::vector<int>{1, 0}));
}

TEST_F(LevelPathTest, CloudsCircleTheirStartPointsAPartOfATurnApart) {
    auto* clouds = content->GetComponentInChildren<game::CloudGroupController>();
    ASSERT_NE(clouds, nullptr);
    ASSERT_GE(clouds->Entries().size(), 2u);
    const float spin = clouds->fullSpinTime;
    auto offset = [&](size_t i) {
        const auto& e = clouds->Entries()[i];
        const auto p = e.cloud->localPosition();
        return engine::Vector2{p.x - e.origPos.x, p.y - e.origPos.y};
    };
    // The step is a fraction of the spin time, so this takes 100 steps whatever spin time the
    // prefab sets.
    world.RunFor(spin / 3, spin / 300);
    const auto before = offset(0);
    for (size_t i = 0; i < clouds->Entries().size(); ++i)
        EXPECT_NEAR(std::hypot(offset(i).x, offset(i).y), clouds->distanceShift, 0.01f) << i;
    const float turn = std::atan2(offset(1).y, offset(1).x) - std::atan2(offset(0).y, offset(0).x);
    // Neighbouring clouds are 0.4 of a turn apart, which is 144 degrees. The remainder folds away
    // whole turns, so a measured difference of -216 degrees counts as the same angle.
    EXPECT_NEAR(std::remainder(turn - 0.4f * 2 * 3.14159265f, 2 * 3.14159265f), 0.f, 1e-3f);
    // A whole spin later each cloud is back where it was.
    world.RunFor(spin, spin / 300);
    EXPECT_NEAR(offset(0).x, before.x, 0.05f);
    EXPECT_NEAR(offset(0).y, before.y, 0.05f);
}

}  // namespace
