/*
 * Drives one session tracker through focus and pause signals and checks when it notes the leaving
 * time and when it reads the section. The kit's initialized flag is set halfway, so both cases run
 * on the same object.
 */
#include <gtest/gtest.h>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Data/InMemoryDataService.h"
#include "kit/Runtime/Services/Session/OmbrakitSessionTracker.h"
#include "platform/engine/GameObject.h"
#include "tests/support/World.h"

namespace {

TEST(OmbrakitSessionTrackerTest, NotesLeavingAndReadsTheSectionOnReturnOnlyOnceBooted) {
    test::World world;
    auto* tracker = engine::GameObject::Create("Ombrakit")->AddComponent<kit::OmbrakitSessionTracker>();
    tracker->Init(std::make_shared<kit::InMemoryDataService>());
    world.Step();

    world.rt().RaiseFocus(false);
    EXPECT_GT(tracker->PausedOnTime(), 6.0e10f);  // seconds since the year 1
    world.rt().RaiseFocus(true);
    EXPECT_EQ(tracker->PausedOnTime(), 0.f);
    EXPECT_EQ(tracker->SectionReads(), 0);  // the kit is not initialized

    // The read count is still 0 here, so the 1 below comes from the single focus return that
    // follows the pause.
    kit::Ombrakit::MarkInitialized();
    world.rt().RaisePause(true);
    EXPECT_GT(tracker->PausedOnTime(), 0.f);
    world.rt().RaisePause(false);
    EXPECT_GT(tracker->PausedOnTime(), 0.f);  // resuming does nothing
    world.rt().RaiseFocus(true);
    EXPECT_EQ(tracker->SectionReads(), 1);
    EXPECT_EQ(tracker->PausedOnTime(), 0.f);
    world.rt().RaiseFocus(true);  // nothing noted: nothing read
    EXPECT_EQ(tracker->SectionReads(), 1);
}

}  // namespace
