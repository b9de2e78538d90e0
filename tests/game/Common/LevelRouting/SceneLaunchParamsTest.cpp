// The level scenes' launch records: builders, the run's live data, and the pending slot that a
// scene empties once when it starts.
#include <gtest/gtest.h>

#include "game/Scenes/DanceGame/DanceGameScene.h"
#include "game/Scenes/Gameplay/GameplayLiveData.h"
#include "game/Scenes/Gameplay/GameplayScene.h"
#include "platform/engine/Errors.h"
#include "tests/game/Common/SceneTransitions/SceneTestWorld.h"
#include "tests/support/Throws.h"

namespace {

using game::DanceGameScene;
using game::GameplayLiveData;
using game::GameplayScene;
using StoryParams = GameplayScene::SceneParams;
using DanceParams = DanceGameScene::SceneParams;

// Checks the launch records first as plain values, then as they travel into a scene. ShowScene
// puts a record in the scene type's pending slot, the scene takes it when it starts, and a probe
// in the loaded scene lets the test read it. A later load with an empty slot must give the
// defaults. Tests that use levels or scenes call Boot first, and they let the world step or run
// before looking for a probe.
class SceneLaunchParamsTest : public test::SceneTestWorld {
protected:
    // The step lets a requested load finish. A missing scene throws, because gtest's ASSERT macros
    // cannot be used in a function that returns a value. The result is a reference, so read it
    // before loading another scene.
    const StoryParams& StoryRecord() {
        world.Step();
        EXPECT_EQ(ActiveScene(), "Gameplay");
        auto* scene = engine::FindObjectOfType<test::GameplayLaunchRecordProbe>();
        if (!scene) throw std::logic_error("no story scene");
        return scene->SceneParams();
    }
    // Needs a booted world, as the level info comes from the model's repository. Each call makes a
    // separate run.
    std::shared_ptr<GameplayLiveData> LiveData() {
        auto info = game::ModelController::Instance().LevelRepoModel().GetLevel(SECOND_STORY_LEVEL);
        return std::make_shared<GameplayLiveData>(SECOND_STORY_LEVEL, info);
    }
};

TEST_F(SceneLaunchParamsTest, StoryBuildersSetOnlyWhatTheyName) {
    // The builders return a reference to the record they are called on, here a temporary, so the
    // result is kept as a copy. Indexes are stored without a lookup: the dance record below takes
    // 5, which no fixture level has.
    const StoryParams skip = StoryParams::ForLevel(3).SkipTapToPlay(true);
    EXPECT_EQ(skip.levelIndex, 3);
    EXPECT_TRUE(skip.skipTapToPlay);
    EXPECT_FALSE(skip.trimFirstIntro);
    EXPECT_FALSE(skip.isReturningFromFailRecap);
    EXPECT_EQ(skip.failRecapLevelIndex, -1);
    EXPECT_EQ(skip.failRecapStageIndex, -1);
    EXPECT_EQ(skip.preservedLiveData, nullptr);

    StoryParams record;
    EXPECT_EQ(record.levelIndex, -1);
    StoryParams& same = record.TrimFirstIntro(true).ReturnFromFailRecap(4, 2);
    // Equal addresses prove that chaining changes the record itself and does not build new ones.
    EXPECT_EQ(&same, &record);
    EXPECT_TRUE(record.trimFirstIntro);
    EXPECT_TRUE(record.isReturningFromFailRecap);
    EXPECT_EQ(record.failRecapLevelIndex, 4);
    EXPECT_EQ(record.failRecapStageIndex, 2);
    EXPECT_FALSE(record.skipTapToPlay);

    const DanceParams dance = DanceParams::ForLevel(5).SkipTapToPlay(true).ReturnFromFailRecap(1, 0);
    EXPECT_EQ(dance.levelIndex, 5);
    EXPECT_TRUE(dance.skipTapToPlay);
    EXPECT_TRUE(dance.isReturningFromFailRecap);
    EXPECT_EQ(dance.failRecapLevelIndex, 1);
    EXPECT_EQ(dance.failRecapStageIndex, 0);
    EXPECT_EQ(dance.preservedLiveData, nullptr);
}

TEST_F(SceneLaunchParamsTest, WithLiveDataRestartsTheSameRunFromStageZero) {
    Boot("Menu");
    auto live = LiveData();
    // Stage 1 makes the reset to 0 visible. The reset happens in the shared run itself, so live
    // shows it too, while the premium choice flag survives.
    live->SetCurrentStageIndex(1);
    live->SetFakePremiumChoiceSelected();
    const StoryParams p = StoryParams::WithLiveData(live);
    EXPECT_EQ(p.preservedLiveData, live);
    EXPECT_EQ(live->CurrentStageIndex(), 0);
    EXPECT_TRUE(live->WasFakePremiumChoiceSelected());
    EXPECT_EQ(live->LevelInfo().levelRef->uniqueId, "story_b");
    // The level index stays at its default of -1; the level is carried by the live data.
    EXPECT_EQ(p.levelIndex, -1);
    EXPECT_FALSE(p.skipTapToPlay);
    EXPECT_FALSE(p.trimFirstIntro);
    EXPECT_FALSE(p.isReturningFromFailRecap);
    EXPECT_THROW(StoryParams::WithLiveData(nullptr), engine::ArgumentNullException);
}

TEST_F(SceneLaunchParamsTest, LiveDataMaximaOnlyRise) {
    Boot("Menu");
    auto live = LiveData();
    EXPECT_EQ(live->MaxCompletedIntroIndex(), -1);
    EXPECT_EQ(live->MaxSeenChoiceIndex(), -1);
    // The steps build on one run, so their order matters: 4 raises the start value of -1, 2 is
    // ignored, 5 raises it again and -1 cannot clear it.
    const struct { int set, expected; } steps[] = {{4, 4}, {2, 4}, {5, 5}, {-1, 5}};
    for (auto s : steps) {
        SCOPED_TRACE(s.set);
        live->SetMaxCompletedIntroIndex(s.set);
        live->SetMaxSeenChoiceIndex(s.set);
        EXPECT_EQ(live->MaxCompletedIntroIndex(), s.expected);
        EXPECT_EQ(live->MaxSeenChoiceIndex(), s.expected);
    }
}

TEST_F(SceneLaunchParamsTest, StorySceneTakesTheLastRecordOnceThenDefaults) {
    Boot("Menu");
    world.Step();
    GameplayScene::ShowScene(StoryParams::ForLevel(0));
    // Both requests are made before the world steps, so the second record overwrites the first in
    // the slot and level 0 never reaches the scene.
    GameplayScene::ShowScene(StoryParams::ForLevel(2).TrimFirstIntro(true));
    const StoryParams& first = StoryRecord();
    EXPECT_EQ(first.levelIndex, 2);
    EXPECT_TRUE(first.trimFirstIntro);
    EXPECT_FALSE(GameplayScene::HasPendingSceneParams());

    // Reloaded with nothing pending: the stored current level, tap-to-play shown.
    engine::SceneManager::LoadScene("Gameplay");
    const StoryParams& again = StoryRecord();
    EXPECT_EQ(again.levelIndex, -1);
    EXPECT_FALSE(again.skipTapToPlay);
    EXPECT_FALSE(again.trimFirstIntro);
}

TEST_F(SceneLaunchParamsTest, RestartCarriesTheRunIntoTheReloadedScene) {
    Boot("Menu");
    world.Step();
    auto live = LiveData();
    live->SetMaxSeenChoiceIndex(1);
    GameplayScene::ShowScene(Transitions(), StoryParams::WithLiveData(live));
    world.RunFor(0.4f);
    const StoryParams& record = StoryRecord();
    // This compares pointers: the scene must hold the very same run, not a copy, with the progress
    // set before the restart.
    ASSERT_EQ(record.preservedLiveData, live);
    EXPECT_EQ(record.preservedLiveData->MaxSeenChoiceIndex(), 1);
}

TEST_F(SceneLaunchParamsTest, DanceSceneTakesItsRecordOnceThenDefaults) {
    Boot("Menu");
    world.Step();
    DanceGameScene::ShowScene(Transitions(), DanceParams::ForLevel(DANCE_LEVEL).SkipTapToPlay(true));
    world.RunFor(0.4f);
    ASSERT_EQ(ActiveScene(), "DanceGame");
    auto* scene = engine::FindObjectOfType<test::DanceLaunchRecordProbe>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->SceneParams().levelIndex, DANCE_LEVEL);
    EXPECT_TRUE(scene->SceneParams().skipTapToPlay);
    EXPECT_FALSE(DanceGameScene::HasPendingSceneParams());

    // Loading by name goes around ShowScene, so nothing is put in the slot.
    engine::SceneManager::LoadScene("DanceGame");
    world.Step();
    // The probe is looked up again because the reload replaces the scene that held the old one.
    scene = engine::FindObjectOfType<test::DanceLaunchRecordProbe>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->SceneParams().levelIndex, -1);
    EXPECT_FALSE(scene->SceneParams().skipTapToPlay);
    EXPECT_FALSE(scene->SceneParams().isReturningFromFailRecap);
}

TEST_F(SceneLaunchParamsTest, SceneMissingFromTheBuildLeavesNoRecord) {
    // A second world runs on content where neither level scene can be resolved by name.
    test::World bare(Options(test::World::DataPath("game/routing/bare")));
    bare.rt().Boot("Empty");
    struct Recorder : game::ISceneTransitionManager {
        bool IsPendingSceneChange() const override { return false; }
        // The action is dropped and the call merely counted, so a change scheduled before the
        // failure would show up in the count.
        void ScheduleSceneChange(Action) override { ++scheduled; }
        void CancelPendingSceneChange() override {}
        int scheduled = 0;
    } manager;
    ASSERT_TRUE(test::ThrowsWithMessage<std::exception>(
        [&] { GameplayScene::ShowScene(manager, StoryParams::ForLevel(0)); },
        "Cannot resolve scene index for scene name \"Gameplay\""))
        << "expected an error";
    EXPECT_THROW(DanceGameScene::ShowScene(manager, DanceParams::ForLevel(1)), std::exception);
    // The name has to be resolved before anything is scheduled or stored; otherwise a failed
    // launch would leave a record for some later scene to take.
    EXPECT_EQ(manager.scheduled, 0);
    EXPECT_FALSE(GameplayScene::HasPendingSceneParams());
    EXPECT_FALSE(DanceGameScene::HasPendingSceneParams());
}

}  // namespace
