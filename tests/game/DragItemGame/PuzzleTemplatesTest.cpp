// Every puzzle template of the game's content builds, names its task and holds a script whose
// items and targets are trigger colliders, so broken content fails here rather than in play.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/game/Common/DragItemGame/PuzzleWorld.h"

namespace {

class PuzzleTemplatesTest : public puzzletest::PuzzleWorld {};

TEST_F(PuzzleTemplatesTest, EveryPuzzleTemplateLoadsWithItsTaskAndTriggerColliders) {
    const auto dir =
        std::filesystem::path(test::World::DataPath("../../content")) / "Resources/DragItemGame/Levels";
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
        if (!file.is_regular_file() || file.path().extension() != ".json")
            continue;  // the puzzles' skeletons
        const std::string name = file.path().stem().string();
        SCOPED_TRACE(name);
        auto* level = Template<game::DragItemBaseLevel>("DragItemGame/Levels/" + name);
        ASSERT_NE(level, nullptr);
        EXPECT_NE(level->TaskText(), "<not_defined>");
        auto* root = level->gameObject();
        const auto items = root->GetComponentsInChildren<game::DraggableItem>(true);
        EXPECT_FALSE(items.empty());
        for (auto* item : items) EXPECT_TRUE(item->GetComponent<physics2d::Collider2D>()->isTrigger);
        for (auto* target : root->GetComponentsInChildren<game::DragTarget>(true))
            EXPECT_TRUE(target->GetComponent<physics2d::Collider2D>()->isTrigger);
        ++count;
    }
    EXPECT_GE(count, 2);
    EXPECT_TRUE(world.Logs(engine::LogType::Error).empty());
    EXPECT_TRUE(world.Logs(engine::LogType::Exception).empty());
}

}  // namespace
