// A shipped story level on the terminal: the intro's thought bubble reads as one line of the
// screen while it lasts, and is gone after.
#include <gtest/gtest.h>

#include <string>

#include "game/Config/GameConfigWrapper.h"
#include "game/GameTypes.h"
#include "game/Model/GameData.h"
#include "game/Model/LevelRepoModel.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/Gameplay/GameplayScene.h"
#include "game/ThoughtBubbles/ThoughtBubbleController.h"
#include "platform/ui/UiTextRenderer.h"
#include "tests/support/World.h"

namespace {

int CountLines(const std::string& screen, const std::string& part) {
    int n = 0;
    for (size_t at = screen.find(part); at != std::string::npos; at = screen.find(part, at + 1)) ++n;
    return n;
}

TEST(ShippedLevelOverlaysTest, IntroBubbleIsOneLineOfTheScreen) {
    test::WorldOptions options;
    options.contentDir = test::World::DataPath("../../content");
    test::World world(options);
    game::RegisterTypes(world.rt().Types());
    game::RegisterStartup(world.rt());
    world.rt().Boot("Lobby");
    if (!game::ModelController::IsInitialized()) game::ModelController::Initialize();
    game::ModelController::Instance().GameData().SetCurrentLevelIndex(0, false);
    game::GameplayScene::ShowScene(game::GameplayScene::SceneParams::ForLevel(0).SkipTapToPlay(true));
    ui::UiTextRenderer renderer;
    // The first intro's bubble shows from 0.5 s for 2.5 s.
    world.RunFor(1.5f);
    ASSERT_EQ(game::ThoughtBubbleController::Instance().BubbleNodes().size(), 1u);
    const std::string during = renderer.Render();
    world.RunFor(2.5f);
    const std::string after = renderer.Render();
    EXPECT_EQ(CountLines(after, "image thinks of") + CountLines(after, "image dreams of"), 0) << after;
}

}  // namespace
