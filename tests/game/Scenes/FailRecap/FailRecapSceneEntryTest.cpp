// How the fail-recap and end scenes are entered: the fail recap's launch record waits in its slot
// until the scene takes it once; the end screen takes none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scenes/FailRecap/FailRecapScene.h"
#include "game/Scenes/TheEnd/TheEndScene.h"
#include "platform/engine/Objects.h"
#include "tests/game/Common/SceneTransitions/SceneTestWorld.h"

namespace {

using game::FailRecapScene;
using game::TheEndScene;

class FailRecapSceneEntryTest : public test::SceneTestWorld {
protected:
    // Uses the game's own content folder, so the scenes entered here are the real ones.
    FailRecapSceneEntryTest() : SceneTestWorld(test::World::DataPath("../../content")) {}
};

TEST_F(FailRecapSceneEntryTest, RecordDefaultsShowTheAdAndEndInTheLobby) {
    const FailRecapScene::SceneParams record;
    EXPECT_EQ(record.levelIndex, 0);
    EXPECT_EQ(record.stageIndex, 0);
    EXPECT_TRUE(record.showAdBeforePlayback);
    // With no action set the scene falls back to its own ending, the lobby.
    EXPECT_FALSE(record.completionAction);
}

TEST_F(FailRecapSceneEntryTest, ShowSceneFadesIntoTheRecapWithTheLastRecordTakenOnce) {
    Boot("Lobby");
    world.Step();
    std::vector<std::string> calls;
    FailRecapScene::ShowScene(Transitions(), {.levelIndex = 1, .stageIndex = 0, .completionAction = {}});
    // Asked for before the first change has run: this record replaces the one for level 1, and a
    // single scene change stays pending.
    FailRecapScene::ShowScene(Transitions(),
                              {.levelIndex = 3,
                               .stageIndex = 2,
                               .showAdBeforePlayback = false,
                               .completionAction = [&](game::ISceneTransitionManager&, bool watched) {
                                   calls.push_back(watched ? "watched" : "new");
                               }});
    EXPECT_TRUE(Transitions().IsPendingSceneChange());
    EXPECT_EQ(ActiveScene(), "Lobby");
    // Long enough for the fade and the load that follows it; right after the request the lobby is
    // still active.
    world.RunFor(0.4f);
    ASSERT_EQ(ActiveScene(), "FailRecap");

    // The scene took the record stored last, once.
    auto* scene = engine::FindObjectOfType<FailRecapScene>();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->GetLiveData(), nullptr);
    EXPECT_EQ(scene->GetLiveData()->levelIndex, 3);
    EXPECT_EQ(scene->GetLiveData()->stageIndex, 2);
    EXPECT_FALSE(scene->GetLiveData()->showAdBeforePlayback);
    // The scene keeps the record as its live data, while the slot is already empty. A second
    // retrieval therefore yields nothing instead of the same record.
    EXPECT_FALSE(FailRecapScene::HasPendingSceneParams());
    EXPECT_FALSE(FailRecapScene::RetrieveSceneLaunchParams().has_value());
    // Called directly to skip the replay. This fail was not watched before the scene started, so
    // the action receives false and logs "new".
    scene->OnSceneCompleted();
    EXPECT_EQ(calls, std::vector<std::string>{"new"});
}

TEST_F(FailRecapSceneEntryTest, EndScreenIsScheduledOrLoadedAtOnce) {
    Boot("Lobby");
    world.Step();
    TheEndScene::ShowScene(Transitions());
    EXPECT_EQ(ActiveScene(), "Lobby");
    world.RunFor(0.4f);
    EXPECT_EQ(ActiveScene(), "TheEnd");

    Boot("Lobby");
    world.Step();
    // Without a transition manager there is no fade: one step is enough, and no change is left
    // pending.
    TheEndScene::ShowScene();
    world.Step();
    EXPECT_EQ(ActiveScene(), "TheEnd");
    EXPECT_FALSE(Transitions().IsPendingSceneChange());
}

}  // namespace
