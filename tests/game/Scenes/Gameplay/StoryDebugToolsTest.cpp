// The shipped story scene's development tools: the playback panel with its toggle and the
// testers exist only in development mode, and the world camera keeps its own pose while a level's
// camera-follow clip names a character.
#include <gmock/gmock.h>

#include <string>

#include "game/CensorRect/CensorRectController.h"
#include "game/CensorRect/CensorRectTester.h"
#include "game/Common/UI/Debug/SplitCharacterSkinTester.h"
#include "game/Config/GameConfigWrapper.h"
#include "game/GameTypes.h"
#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/Gameplay/GameplayScene.h"
#include "game/ThoughtBubbles/ThoughtBubbleController.h"
#include "game/ThoughtBubbles/ThoughtBubbleTester.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/UiTextRenderer.h"
#include "tests/support/ScreenPress.h"
#include "tests/support/World.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Boots the game on the shipped content and opens level 0 in the story scene, ready for a test to
// look at. A failed lookup leaves scene null, which is why tests that use it check it first.
struct StoryScene {
    // The game boots in development mode (the code's configuration); the story scene then opens
    // in the mode asked for.
    explicit StoryScene(bool dev) : world(Options()) {
        // Types and startup are registered before Boot, so that the Lobby scene is loaded with
        // both in place.
        game::RegisterTypes(world.rt().Types());
        game::RegisterStartup(world.rt());
        world.rt().Boot("Lobby");
        game::GameConfigWrapper::GetConfig();  // made (and kept) while the code's defaults apply
        // Switched after the configuration was made and before the scene is shown, so the mode
        // changes what the scene builds but not the configuration in use.
        world.rt().Device().developmentMode = dev;
        // The model may already exist after the boot, so it is initialized only when missing.
        if (!game::ModelController::IsInitialized()) game::ModelController::Initialize();
        game::ModelController::Instance().GameData().SetCurrentLevelIndex(0, false);
        // Tap-to-play is skipped, so the level runs without waiting for a press.
        game::GameplayScene::ShowScene(game::GameplayScene::SceneParams::ForLevel(0).SkipTapToPlay(true));
        world.RunFor(0.5f);
        scene = engine::FindObjectOfType<game::GameplayScene>();
    }
    // Static because the constructor calls it to build world, before the other members exist.
    static test::WorldOptions Options() {
        test::WorldOptions o;
        o.contentDir = test::World::DataPath("../../content");
        return o;
    }
    std::string Screen() { return renderer.Render(); }
    // The quotes are part of the label on the rendered screen, and the whole label must match:
    // "Playback" does not press a longer label that contains the word. The result is false if the
    // press failed.
    bool Press(const std::string& label) {
        return test::PressOnScreen(world, renderer,
                                   [&](const auto& t) { return t.label == "\"" + label + "\""; });
    }
    template <typename T>
    T* Find() {
        return engine::FindObjectOfType<T>();
    }

    test::World world;
    ui::UiTextRenderer renderer;
    game::GameplayScene* scene = nullptr;
};

TEST(StoryDebugToolsTest, DevelopmentToolsExistOnlyInDevelopmentMode) {
    StoryScene normal(false);
    ASSERT_NE(normal.scene, nullptr);
    EXPECT_EQ(normal.scene->playbackDebugPanel.Get(), nullptr);
    EXPECT_EQ(normal.Find<game::ThoughtBubbleTester>(), nullptr);
    EXPECT_EQ(normal.Find<game::SplitCharacterSkinTester>(), nullptr);
    // Without development mode there is no panel to show, so the request must be ignored without
    // an error.
    normal.scene->SetDebugPanelVisible(true);
    EXPECT_FALSE(normal.scene->IsDebugPanelVisible());
    const std::string screen = normal.Screen();
    EXPECT_THAT(screen, Not(HasSubstr("\"Playback\"")));
    EXPECT_THAT(screen, Not(HasSubstr("\"Debug\"")));
}

TEST(StoryDebugToolsTest, PlaybackPanelStartsHiddenAndItsToggleAndTheSceneShowIt) {
    StoryScene dev(true);
    ASSERT_NE(dev.scene, nullptr);
    // The panel exists from the start but is hidden, so its buttons are not on the screen until it
    // is shown.
    ASSERT_NE(dev.scene->playbackDebugPanel.Get(), nullptr);
    EXPECT_FALSE(dev.scene->IsDebugPanelVisible());
    EXPECT_THAT(dev.Screen(), Not(HasSubstr("\"Next stage\"")));
    // The panel is shown in two ways, first by its on-screen toggle and later by the scene's own
    // call, and both must agree with IsDebugPanelVisible.
    ASSERT_TRUE(dev.Press("Playback"));
    EXPECT_TRUE(dev.scene->IsDebugPanelVisible());
    ASSERT_TRUE(dev.Press("Next stage"));
    // The level opened at stage 0, so one press of "Next stage" leads to index 1, without running
    // the world in between.
    EXPECT_EQ(dev.scene->GetLevelProgress()->CurrentStageIndex(), 1) << "the panel drives the story scene";
    dev.scene->SetDebugPanelVisible(false);
    EXPECT_THAT(dev.Screen(), Not(HasSubstr("\"Next stage\"")));
    dev.scene->SetDebugPanelVisible(true);
    EXPECT_THAT(dev.Screen(), HasSubstr("\"Next stage\""));
}

TEST(StoryDebugToolsTest, TestersShowOneBubbleAndOneRectangleOverTheCharacter) {
    StoryScene dev(true);
    auto* bubbles = dev.Find<game::ThoughtBubbleTester>();
    auto* rects = dev.Find<game::CensorRectTester>();
    ASSERT_TRUE(bubbles && rects);
    // Counted beforehand, because the story may have bubbles and rectangles of its own. Two shows
    // must raise each count by one, not two.
    const size_t bubblesBefore = game::ThoughtBubbleController::Instance().BubbleNodes().size();
    const size_t rectsBefore = game::CensorRectController::Instance().RectNodes().size();
    bubbles->ShowBubble();
    bubbles->ShowBubble();
    rects->ShowRect();
    rects->ShowRect();
    EXPECT_EQ(game::ThoughtBubbleController::Instance().BubbleNodes().size(), bubblesBefore + 1);
    EXPECT_EQ(game::CensorRectController::Instance().RectNodes().size(), rectsBefore + 1)
        << "a second show replaces the rectangle";
    ASSERT_TRUE(bubbles->Bubble() && rects->Rect());
    bubbles->HideBubble();
    rects->HideRect();
    // The tester's bubble and rectangle are checked a second after hiding, not in the same call.
    dev.world.RunFor(1.f);
    EXPECT_EQ(bubbles->Bubble(), nullptr);
    EXPECT_EQ(rects->Rect(), nullptr);

    auto* skins = dev.Find<game::SplitCharacterSkinTester>();
    ASSERT_NE(skins, nullptr);
    // Neither name exists, and both must be logged: a missing top does not stop the bottom from
    // being tried.
    skins->skinTop = "NoSuchTop";
    skins->skinBottom = "NoSuchBottom";
    skins->ApplySelectedSplitSkins();
    EXPECT_TRUE(dev.world.HasLog("Cannot find skin with ID: NoSuchTop"));
    EXPECT_TRUE(dev.world.HasLog("Cannot find skin with ID: NoSuchBottom"));
}

TEST(StoryDebugToolsTest, TheCameraKeepsItsPoseWhileAnIntroClipNamesACharacter) {
    StoryScene dev(false);
    // Taken after the scene has already run for half a second, so the comparison covers only what
    // happens once the characters have been moved far away.
    const engine::Vector3 before = engine::Camera::main()->transform()->position();
    // A designer's animation moving the characters along, the first intro's camera-follow clip
    // playing: nothing listens to the follow, so the camera does not move.
    for (auto* character : engine::FindObjectsOfType<skeleton::SkeletonAnimation>())
        character->transform()->SetPosition({300, 120, 0});
    dev.world.RunFor(0.6f);
    const engine::Vector3 cam = engine::Camera::main()->transform()->position();
    EXPECT_NEAR(cam.x, before.x, 1e-3f);
    EXPECT_NEAR(cam.y, before.y, 1e-3f);
}

}  // namespace
