// The game's own scene documents (content/Scenes): the build list, and transitions and routing
// running between the real scenes.
#include <gtest/gtest.h>

#include <set>

#include "game/Common/LevelSceneResolver.h"
#include "game/Model/GameData.h"
#include "game/Model/LevelRepoModel.h"
#include "game/Scenes/ChapterMap/ChapterMapScene.h"
#include "game/Scenes/DanceGame/DanceGameScene.h"
#include "game/Scenes/FailRecap/FailRecapScene.h"
#include "game/Scenes/Gameplay/GameplayScene.h"
#include "platform/engine/Scene.h"
#include "tests/game/Common/SceneTransitions/SceneTestWorld.h"

namespace {

using game::LevelAssetRef;

// Runs the transition fixture over the game's content folder instead of the small routing content
// that is its default.
class SampleScenesTest : public test::SceneTestWorld {
protected:
    SampleScenesTest() : SceneTestWorld(test::World::DataPath("../../content")) {}

    // Returns the global index of the first level of that type. The model must exist, so call it
    // after Boot. If there is none, it records a failure and returns 0, because an ASSERT cannot
    // be used in a function that returns a value.
    int FirstLevelOfType(LevelAssetRef::GameplayType type) {
        const auto& levels = game::ModelController::Instance().LevelRepoModel().Levels();
        for (const auto& level : levels)
            if (level.levelRef->LevelGameplayType() == type) return level.globalLevelIndex;
        ADD_FAILURE() << "no level of type " << game::ToString(type);
        return 0;
    }
};

// Only the loader's place is fixed. The other scenes may stand in another order, and further
// scenes may be listed, hence the lower bound on the size and the lookup in a set.
TEST_F(SampleScenesTest, BuildListHoldsTheSevenScenesLoaderFirst) {
    Boot("Lobby");
    const std::vector<std::string> expected = {"Scenes/Loader",    "Scenes/Lobby",     "Scenes/Gameplay",
                                               "Scenes/DanceGame", "Scenes/FailRecap", "Scenes/TheEnd",
                                               "Scenes/ChapterMap"};
    const auto& scenes = world.rt().BuildScenes();
    ASSERT_GE(scenes.size(), expected.size());
    EXPECT_EQ(scenes.front(), "Scenes/Loader");
    const std::set<std::string> listed(scenes.begin(), scenes.end());
    for (const auto& path : expected) EXPECT_TRUE(listed.count(path)) << path;
}

TEST_F(SampleScenesTest, EveryTargetSceneTakesAScheduledChangeAndUncovers) {
    Boot("Lobby");
    world.Step();
    // Each pass leaves the scene that the pass before it entered. Lobby comes last so that the
    // chapter map is also left, through its own manager.
    for (const char* scene : {"Gameplay", "DanceGame", "FailRecap", "TheEnd", "ChapterMap", "Lobby"}) {
        SCOPED_TRACE(scene);
        // Without a launch record a level scene plays the current level; one of the other kind
        // would be sent on to its own scene.
        game::ModelController::Instance().GameData().SetCurrentLevelIndex(
            FirstLevelOfType(std::string(scene) == "DanceGame" ? LevelAssetRef::GameplayType::DanceBattle
                                                               : LevelAssetRef::GameplayType::StoryChoice),
            false);
        // The chapter map is its own transition manager, with its own input lock.
        auto* chapterMap = engine::FindObjectOfType<game::ChapterMapScene>();
        // The cast gives both branches the same interface type. Transitions() is only evaluated
        // when there is no chapter map, and throws if it finds no SceneTransitionManager.
        game::ISceneTransitionManager& leaving =
            chapterMap ? static_cast<game::ISceneTransitionManager&>(*chapterMap) : Transitions();
        // The fail recap plays a fail of a level's first stage; it needs its launch record.
        if (std::string(scene) == "FailRecap")
            game::FailRecapScene::ShowScene(
                leaving, {.levelIndex = FirstLevelOfType(LevelAssetRef::GameplayType::StoryChoice),
                          .stageIndex = 0,
                          .showAdBeforePlayback = false,
                          .completionAction = {}});
        else
            leaving.ScheduleSceneChange(
                game::ISceneTransitionManager::Helpher::CreateSceneChangeAction(scene));
        // No frame has run since the request, so input must already go off inside the scheduling
        // call.
        EXPECT_FALSE(engine::FindObjectOfType<ui::EventSystem>()->isActiveAndEnabled());
        world.RunFor(0.4f);
        ASSERT_EQ(ActiveScene(), scene);
        // The chapter map's input is not checked at this point, and it gets 0.8 s more instead of
        // 0.4 s, so its final checks come 1.2 s after the request.
        const bool entrySlide = std::string(scene) == "ChapterMap";
        if (!entrySlide) {
            EXPECT_TRUE(InputOn());
        }
        world.RunFor(entrySlide ? 0.8f : 0.4f);
        EXPECT_TRUE(engine::FindObjectOfType<ui::EventSystem>()->isActiveAndEnabled());
        // Concealed scenes have revealed themselves by now; the others never covered.
        EXPECT_EQ(engine::FindObjectOfType<game::UiFadeScreen>()->Alpha(), 0.f);
    }
    EXPECT_TRUE(world.Logs(engine::LogType::Exception).empty());
    EXPECT_TRUE(world.Logs(engine::LogType::Error).empty());
}

// Routes twice in a row from one start: Lobby to a story level, then from that scene to a dance
// level. The resolver gets only a level, and the scene that becomes active shows which kind it
// chose.
TEST_F(SampleScenesTest, LobbyRoutesAStoryAndADanceLevel) {
    Boot("Lobby");
    world.Step();
    const int story = FirstLevelOfType(LevelAssetRef::GameplayType::StoryChoice);
    const int dance = FirstLevelOfType(LevelAssetRef::GameplayType::DanceBattle);

    // Skip tap to play is set here and left out of the second launch, so the two checks tell a
    // passed flag from its default.
    game::LevelSceneResolver::ShowScene(
        &Transitions(), game::LevelSceneResolver::SceneParams::ForLevel(story).SkipTapToPlay(true));
    world.RunFor(0.4f);
    ASSERT_EQ(ActiveScene(), "Gameplay");
    auto* gameplay = engine::FindObjectOfType<game::GameplayScene>();
    ASSERT_NE(gameplay, nullptr);
    EXPECT_EQ(gameplay->LaunchParams().levelIndex, story);
    EXPECT_TRUE(gameplay->LaunchParams().skipTapToPlay);

    // The manager is looked up again, because the one used for the first launch belonged to the
    // Lobby scene.
    game::LevelSceneResolver::ShowScene(&Transitions(),
                                        game::LevelSceneResolver::SceneParams::ForLevel(dance));
    world.RunFor(0.4f);
    ASSERT_EQ(ActiveScene(), "DanceGame");
    auto* danceScene = engine::FindObjectOfType<game::DanceGameScene>();
    ASSERT_NE(danceScene, nullptr);
    EXPECT_EQ(danceScene->GetSceneParams().levelIndex, dance);
    // The story launch set this flag to true, so false here also shows that nothing of that launch
    // carried over.
    EXPECT_FALSE(danceScene->GetSceneParams().skipTapToPlay);
}

}  // namespace
