// The launch record slot that the scene classes share: one slot per record type, the record stored
// last wins and is taken once; through a manager, a scene missing from the build is refused before
// anything is stored or scheduled.
#include <gtest/gtest.h>

#include <string>

#include "game/Common/SceneTransitions/SceneLaunchRecord.h"
#include "tests/game/Common/SceneTransitions/SceneTestWorld.h"
#include "tests/support/Throws.h"

namespace {

struct Note {
    std::string text;
};
struct Count {
    int n = 0;
};
using NoteRecord = game::SceneLaunchRecord<Note>;
using CountRecord = game::SceneLaunchRecord<Count>;

// Keeps the change it was asked for, to run when the test says.
struct HeldManager : game::ISceneTransitionManager {
    bool IsPendingSceneChange() const override { return static_cast<bool>(held); }
    void ScheduleSceneChange(Action action) override {
        held = std::move(action);
        ++scheduled;
    }
    void CancelPendingSceneChange() override { held = nullptr; }
    Action held;
    int scheduled = 0;
};

class SceneLaunchRecordTest : public test::SceneTestWorld {
protected:
    SceneLaunchRecordTest() { Boot("Menu", false); }
};

TEST_F(SceneLaunchRecordTest, TheRecordStoredLastIsTakenOnceAndEachTypeHasItsOwnSlot) {
    EXPECT_FALSE(NoteRecord::HasPending());
    EXPECT_FALSE(NoteRecord::Retrieve().has_value());
    NoteRecord::Store({"first"});
    NoteRecord::Store({"second"});
    CountRecord::Store({7});

    ASSERT_TRUE(NoteRecord::HasPending());
    const auto taken = NoteRecord::Retrieve();
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->text, "second");
    EXPECT_FALSE(NoteRecord::HasPending());
    EXPECT_FALSE(NoteRecord::Retrieve().has_value());

    ASSERT_TRUE(CountRecord::HasPending());
    EXPECT_EQ(CountRecord::Retrieve()->n, 7);
}

TEST_F(SceneLaunchRecordTest, ThroughAManagerTheSceneIsResolvedBeforeTheRecordIsStored) {
    HeldManager manager;
    EXPECT_TRUE(
        test::ThrowsWithMessage<std::exception>([&] { NoteRecord::ShowScene(manager, "Nowhere", {"lost"}); },
                                                "Cannot resolve scene index for scene name \"Nowhere\""));
    EXPECT_EQ(manager.scheduled, 0);
    EXPECT_FALSE(NoteRecord::HasPending());

    NoteRecord::ShowScene(manager, "Lobby", {"kept"});
    EXPECT_EQ(manager.scheduled, 1);
    EXPECT_TRUE(NoteRecord::HasPending());
    world.Step();
    EXPECT_EQ(ActiveScene(), "Menu");  // the manager decides when
    manager.held();
    world.Step();
    EXPECT_EQ(ActiveScene(), "Lobby");
    ASSERT_TRUE(NoteRecord::HasPending());
    EXPECT_EQ(NoteRecord::Retrieve()->text, "kept");
}

TEST_F(SceneLaunchRecordTest, WithoutAManagerTheSceneLoadsWithTheRecordWaiting) {
    NoteRecord::ShowScene("Lobby", {"now"});
    world.Step();
    EXPECT_EQ(ActiveScene(), "Lobby");
    ASSERT_TRUE(NoteRecord::HasPending());
    EXPECT_EQ(NoteRecord::Retrieve()->text, "now");
}

}  // namespace
