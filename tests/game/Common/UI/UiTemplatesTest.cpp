// Every screen template of the game loads and comes to life under a canvas, so broken content
// fails here rather than in play.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include "game/Common/UI/LevelCompleted/LevelCompletedDialog.h"
#include "game/Model/PlayableCharacterDef.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "tests/game/Common/WidgetWorld.h"

namespace {

class UiTemplatesTest : public gametest::WidgetWorld {};

TEST_F(UiTemplatesTest, EveryPrefabLoadsAndRunsAFrame) {
    MakeAudio();
    auto* canvas = MakeCanvas();
    const std::filesystem::path dir = test::World::DataPath("../../content/Resources/UI");
    int prefabs = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const auto doc = nlohmann::json::parse(in);
        // Files without a "type" are skipped like those of another type, while malformed JSON
        // throws and fails the test.
        if (doc.value("type", "") != "prefab") continue;
        // The resource key is the path below the content folder without its extension:
        // MysteryBox/MysteryBoxOpenPopup.json becomes "UI/MysteryBox/MysteryBoxOpenPopup".
        const std::string path =
            "UI/" + std::filesystem::relative(entry.path(), dir).replace_extension().string();
        SCOPED_TRACE(path);
        auto* prefab = engine::Resources::Load<engine::Prefab>(path);
        ASSERT_NE(prefab, nullptr);
        engine::GameObject* copy = engine::Instantiate(prefab->Root(), canvas);
        ASSERT_NE(copy, nullptr);
        world.Step();
        engine::Destroy(copy);
        // Destroy takes effect with a frame, so this step clears the copy away before the next
        // template is made.
        world.Step();
        ++prefabs;
    }
    // Without a lower bound the test would pass on a folder where no template was found.
    EXPECT_GT(prefabs, 8);
}

}  // namespace

namespace {

// The story scene takes a level's dialog from its character: the plain one, or the one of a level
// that hands over to the other character.
TEST(CharacterDialogTemplatesTest, EachCharacterNamesItsTwoLevelCompletedDialogs) {
    test::WorldOptions o;
    o.contentDir = test::World::DataPath("../../content");
    test::World world(o);
    // The game's component types must be known before the first Load, because the templates
    // contain them.
    game::RegisterTypes(world.rt().Types());
    struct Case {
        const char* character;
        const char* plain;
        const char* handOver;
    };
    for (const auto& c :
         {Case{"Characters/Zumbleroo", "LevelCompletedDialogZb", "LevelCompletedDialogZbGj"},
          Case{"Characters/Glimmerjay", "LevelCompletedDialogGj", "LevelCompletedDialogGjZb"}}) {
        SCOPED_TRACE(c.character);
        auto* def = engine::Resources::Load<game::PlayableCharacterDef>(c.character);
        ASSERT_NE(def, nullptr);
        // Pairs each dialog slot with its expected name and intro length: the plain dialog has the
        // short intro and the hand-over one the long. Swapped slots would fail on both.
        for (auto [prefab, name, longIntro] :
             {std::tuple{def->ui.levelCompletedDialogPrefab.Get(), c.plain, false},
              std::tuple{def->ui.levelCompletedSwitchDialogPrefab.Get(), c.handOver, true}}) {
            ASSERT_NE(prefab, nullptr);
            EXPECT_EQ(prefab->name(), name);
            auto* dialog = prefab->GetComponent<game::LevelCompletedDialog>();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->isLongIntroAnim, longIntro);
        }
    }
}

}  // namespace
