// Routing a level to the scene of its kind over the fixture levels: 0 story, 1 dance, 2 story,
// 3 of neither kind.
#include <gtest/gtest.h>

#include "game/Common/LevelSceneResolver.h"
#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "platform/engine/Errors.h"
#include "tests/game/Common/SceneTransitions/SceneTestWorld.h"
#include "tests/support/Throws.h"

namespace {

using game::LevelSceneResolver;
using Request = LevelSceneResolver::SceneParams;

// Boots the menu, hands a level request to the resolver and checks which scene becomes active and
// which launch record its probe holds. With a transition manager the change is scheduled behind a
// fade, so tests run time through Arrived; with a null manager a single step is enough. Story and
// dance scenes each have a pending slot, which must be empty once a scene has started and after a
// rejected request.
class LevelSceneResolverTest : public test::SceneTestWorld {
protected:
    LevelSceneResolverTest() {
        Boot("Menu");
        world.Step();
    }
    // The record the level scene took when it started, after the transition ran.
    template <typename Placeholder>
    const Placeholder* Arrived(const char* scene) {
        // Call this after ShowScene: 0.4 s carries the world past the transition. A wrong scene is
        // reported without stopping the test, so callers check the pointer before reading the
        // record.
        world.RunFor(0.4f);
        EXPECT_EQ(ActiveScene(), scene);
        return engine::FindObjectOfType<Placeholder>();
    }
    // Both slots are asked, so a record stored for the wrong kind of scene is noticed too.
    static bool AnythingPending() {
        return game::GameplayScene::HasPendingSceneParams() || game::DanceGameScene::HasPendingSceneParams();
    }
};

TEST_F(LevelSceneResolverTest, StoryLevelReachesTheStorySceneBehindTheFade) {
    LevelSceneResolver::ShowScene(
        &Transitions(), Request::ForLevel(SECOND_STORY_LEVEL).SkipTapToPlay(true).ReturnFromFailRecap(0, 1));
    // No time has run since the request, so the change is still waiting and input is already off.
    EXPECT_TRUE(Transitions().IsPendingSceneChange());
    EXPECT_FALSE(InputOn());
    auto* scene = Arrived<test::GameplayLaunchRecordProbe>("Gameplay");
    ASSERT_NE(scene, nullptr);
    const auto& p = scene->SceneParams();
    EXPECT_EQ(p.levelIndex, SECOND_STORY_LEVEL);
    EXPECT_TRUE(p.skipTapToPlay);
    EXPECT_TRUE(p.isReturningFromFailRecap);
    EXPECT_EQ(p.failRecapLevelIndex, 0);
    EXPECT_EQ(p.failRecapStageIndex, 1);
    // The story record's own extras stay at their defaults.
    EXPECT_FALSE(p.trimFirstIntro);
    EXPECT_EQ(p.preservedLiveData, nullptr);
    EXPECT_FALSE(AnythingPending());
}

TEST_F(LevelSceneResolverTest, DanceLevelCarriesTheFailRecapReturnOnlyWhenAsked) {
    const struct {
        const char* name;
        Request request;
        bool returning;
        int level, stage;
    } cases[] = {
        {"returning", Request::ForLevel(DANCE_LEVEL).ReturnFromFailRecap(4, 2), true, 4, 2},
        {"plain", Request::ForLevel(DANCE_LEVEL), false, -1, -1},
    };
    // Each case is copied because the table is const, while ShowScene can write the resolved level
    // index into the request it gets.
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        LevelSceneResolver::ShowScene(&Transitions(), c.request);
        // On the second pass DanceGame is already active, so its name proves little. The record
        // does: its recap fields must go from 4 and 2 back to -1.
        auto* scene = Arrived<test::DanceLaunchRecordProbe>("DanceGame");
        ASSERT_NE(scene, nullptr);
        const auto& p = scene->SceneParams();
        EXPECT_EQ(p.levelIndex, DANCE_LEVEL);
        EXPECT_FALSE(p.skipTapToPlay);
        EXPECT_EQ(p.isReturningFromFailRecap, c.returning);
        EXPECT_EQ(p.failRecapLevelIndex, c.level);
        EXPECT_EQ(p.failRecapStageIndex, c.stage);
    }
}

TEST_F(LevelSceneResolverTest, NegativeIndexIsTheCurrentLevelWrittenBack) {
    game::ModelController::Instance().GameData().SetCurrentLevelIndex(SECOND_STORY_LEVEL, false);
    Request request = Request::ForLevel(-1);
    LevelSceneResolver::ShowScene(&Transitions(), request);
    // The index is resolved in the caller's own request, before the transition has run.
    EXPECT_EQ(request.levelIndex, SECOND_STORY_LEVEL);
    auto* scene = Arrived<test::GameplayLaunchRecordProbe>("Gameplay");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->SceneParams().levelIndex, SECOND_STORY_LEVEL);

    // A plain request means the current level too, here a dance level.
    game::ModelController::Instance().GameData().SetCurrentLevelIndex(DANCE_LEVEL, false);
    Request plain;
    LevelSceneResolver::ShowScene(&Transitions(), plain);
    EXPECT_EQ(plain.levelIndex, DANCE_LEVEL);
    EXPECT_NE(Arrived<test::DanceLaunchRecordProbe>("DanceGame"), nullptr);
}

TEST_F(LevelSceneResolverTest, WithoutAManagerTheSceneLoadsAtOnceWithoutFade) {
    LevelSceneResolver::ShowScene(nullptr, Request::ForLevel(DANCE_LEVEL));
    // These hold before the next step: no change is scheduled, input stays on and the fade has not
    // begun.
    EXPECT_FALSE(Transitions().IsPendingSceneChange());
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(Fade().Alpha(), 0.f);
    world.Step();
    EXPECT_EQ(ActiveScene(), "DanceGame");
    // The probe is looked up directly, since Arrived would run 0.4 s and hide whether one step was
    // enough.
    auto* scene = engine::FindObjectOfType<test::DanceLaunchRecordProbe>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->SceneParams().levelIndex, DANCE_LEVEL);
}

TEST_F(LevelSceneResolverTest, BadLevelsStoreAndScheduleNothing) {
    // Level 3 exists but is neither story nor dance, so the resolver has no scene for it. The
    // error names no parameter.
    ASSERT_TRUE(test::Throws<engine::ArgumentOutOfRangeException>(
        [&] { LevelSceneResolver::ShowScene(&Transitions(), Request::ForLevel(ODD_TYPE_LEVEL)); },
        [&](const engine::ArgumentOutOfRangeException& e) {
            EXPECT_STREQ(e.what(), "Specified argument was out of the range of valid values.");
            EXPECT_EQ(e.ParamName(), "");
        }))
        << "expected the out-of-range error";
    // Index 9 lies past the fixture levels 0 to 3, so the level lookup fails first, with a
    // different exception type. The null manager covers the path without a fade as well.
    ASSERT_TRUE(test::ThrowsWithMessage<std::out_of_range>(
        [&] { LevelSceneResolver::ShowScene(nullptr, Request::ForLevel(9)); }, "Invalid level index: 9"))
        << "expected the repository's error";
    EXPECT_FALSE(AnythingPending());
    EXPECT_FALSE(Transitions().IsPendingSceneChange());
    EXPECT_TRUE(InputOn());
    // This is longer than the 0.4 s a real transition is given, so a change scheduled by mistake
    // would have left the menu by now.
    world.RunFor(0.5f);
    EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(LevelSceneResolverTest, TheLaterRequestWinsTheSlotAndTheScene) {
    LevelSceneResolver::ShowScene(&Transitions(), Request::ForLevel(STORY_LEVEL));
    // The second request comes 0.1 s into the first one's transition. Both levels are story levels
    // and share one slot, so level 2 with its skip flag must replace level 0.
    world.RunFor(0.1f);
    LevelSceneResolver::ShowScene(&Transitions(), Request::ForLevel(SECOND_STORY_LEVEL).SkipTapToPlay(true));
    auto* scene = Arrived<test::GameplayLaunchRecordProbe>("Gameplay");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->SceneParams().levelIndex, SECOND_STORY_LEVEL);
    EXPECT_TRUE(scene->SceneParams().skipTapToPlay);
}

}  // namespace
