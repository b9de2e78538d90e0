// The development runner's own scene over the shipped content: it plays the configured debug
// level alone, and a player at the screen gets through it with the chooser, the game-over panel
// and the victory panel.
#include <gmock/gmock.h>

#include <regex>
#include <string>

#include "game/GameTypes.h"
#include "game/Scenes/LevelEditor/SimpleGameManager.h"
#include "game/ThoughtBubbles/ThoughtBubbleController.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiTextRenderer.h"
#include "tests/support/ScreenPress.h"
#include "tests/support/World.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Boots the real content in development mode straight into the runner's scene. `world` and
// `renderer` are declared last but are built before the constructor body runs, so the constructor
// can use both.
class LevelTestSceneTest : public ::testing::Test {
protected:
    static test::WorldOptions Options() {
        test::WorldOptions o;
        o.contentDir = test::World::DataPath("../../content");
        o.developmentMode = true;
        return o;
    }
    // Types and startup hooks go in before Boot, which needs them to build the scene. The extra
    // step gives the scene a first frame before a test reads the screen.
    LevelTestSceneTest() {
        game::RegisterTypes(world.rt().Types());
        game::RegisterStartup(world.rt());
        world.rt().Boot("LevelTestScene");
        world.Step();
    }
    // The time scale is global and the game-over panel sets it to 0. Without this reset, a test
    // that stops at a failed ASSERT there would leave the next one with frozen time.
    ~LevelTestSceneTest() override { engine::Time::SetTimeScale(1); }

    std::string Screen() { return renderer.Render(); }
    // Presses the first reachable button whose label contains `part`, as a player would.
    bool Press(const std::string& part) {
        return test::PressOnScreen(world, renderer,
                                   [&](const auto& t) { return t.label.find(part) != std::string::npos; });
    }
    // Renders the whole screen again at each check and gives false when `seconds` run out first.
    bool WaitFor(const std::string& part, float seconds) {
        return world.RunUntil([&] { return Screen().find(part) != std::string::npos; }, seconds);
    }
    int Stage() const { return game::SimpleGameManager::instance->GetCurrentStageIndex(); }

    test::World world{Options()};
    ui::UiTextRenderer renderer;
};

TEST_F(LevelTestSceneTest, PlaysTheDebugLevelThroughAFailAReviveAndEveryStage) {
    ASSERT_NE(game::SimpleGameManager::instance, nullptr);
    const std::string first = Screen();
    EXPECT_THAT(first, HasSubstr("button \"Prev stage\"")) << "the playback panel shows from the start";
    // Alike markers side by side come as one line with their count.
    size_t markers = 0;
    // The optional group holds the count of a merged line. A line ending in "×2" adds 2 and a line
    // without a count adds 1, so such a pair would give 3.
    const std::regex marker("image stage_\\w+(?: \u00d7(\\d+))?\n");
    for (std::sregex_iterator m(first.begin(), first.end(), marker), end; m != end; ++m)
        markers += (*m)[1].matched ? std::stoul((*m)[1].str()) : 1;
    EXPECT_EQ(markers, 3u) << "one marker per stage of the level, the spare ones hidden";
    EXPECT_THAT(first, Not(HasSubstr("<broom>")));

    EXPECT_TRUE(WaitFor("image thinks of", 5)) << "the intro's thought bubble shows over the character";
    ASSERT_TRUE(WaitFor("<broom>", 30)) << Screen();
    ASSERT_TRUE(Press("<broom>"));
    EXPECT_TRUE(WaitFor("image censored", 3)) << "the fail's censor bar shows";
    ASSERT_TRUE(WaitFor("\"Keep going?\"", 30)) << Screen();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_THAT(Screen(), HasSubstr("image stage_failed"));
    ASSERT_TRUE(Press("Save"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_THAT(Screen(), Not(HasSubstr("image stage_failed")));

    // One winning choice per stage, in stage order. The revive replays the failed stage, so the
    // list starts with stage 0's.
    const char* const wins[] = {"<flower crown>", "<beach chair>", "<telescope>"};
    for (int stage = 0; stage < 3; ++stage) {
        const std::string win = wins[stage];
        ASSERT_TRUE(WaitFor(win, 30)) << Screen();
        if (stage == 2) {
            const std::string screen = Screen();
            // The first and the last match are the same when the text occurs once.
            EXPECT_EQ(screen.find("button <"), screen.rfind("button <"))
                << "a stage without a fail has one button";
        }
        ASSERT_TRUE(Press(win));
        EXPECT_THAT(Screen(), HasSubstr("image stage_passed"));
    }
    ASSERT_TRUE(WaitFor("\"Level complete!\"", 30)) << Screen();
    ASSERT_TRUE(Press("\"Next\""));
    world.Step();
    ASSERT_NE(game::SimpleGameManager::instance, nullptr);
    // The last stage played was 2, so index 0 shows that the run started over.
    EXPECT_EQ(Stage(), 0) << "next reloads the runner over the same level";
}

TEST_F(LevelTestSceneTest, PlaybackPanelStepsBetweenStages) {
    ASSERT_TRUE(Press("Next stage"));
    EXPECT_EQ(Stage(), 1);
    // Two steps back from stage 1 go to 0 and then stay at 0.
    ASSERT_TRUE(Press("Prev stage"));
    ASSERT_TRUE(Press("Prev stage"));
    EXPECT_EQ(Stage(), 0) << "no stage before the first";
}

}  // namespace
