#include <gtest/gtest.h>

#include "platform/skeleton/AnimationState.h"
#include "tests/platform/skeleton/SkeletonFixture.h"

using namespace skeleton;
using skeleton_test::LoadHero;
using skeleton_test::Recorder;
using Lines = std::vector<std::string>;

namespace {

class Callbacks : public ::testing::Test {
protected:
    std::shared_ptr<AnimationStateData> data = std::make_shared<AnimationStateData>(LoadHero());
    AnimationState state{data};
    Recorder rec{state};
    // A mix of 0 ends at the first update after the apply that mixed the old entry out.
    Skeleton skel{data->SkeletonDataShared()};
};

TEST_F(Callbacks, StartInterruptEndCompleteAndEventsComeInOrder) {
    // idle: 1 s, "step" at 0 and 0.5; jump: 1 s, "shout" at 0.5.
    state.SetAnimation(0, "idle", true);
    EXPECT_EQ(rec.Take(), Lines{});  // raised by the next update
    state.Update(0);
    EXPECT_EQ(rec.Take(), (Lines{"start idle", "event idle step@0"}));
    state.Update(0.6f);
    EXPECT_EQ(rec.Take(), (Lines{"event idle step@0.5"}));
    state.Update(0.5f);
    EXPECT_EQ(rec.Take(), (Lines{"complete idle", "event idle step@0"}));

    state.SetAnimation(0, "jump", false);
    state.Apply(skel);
    state.Update(0.6f);
    EXPECT_EQ(rec.Take(),
              (Lines{"interrupt idle", "start jump", "end idle", "dispose idle", "event jump shout@0.5"}));
    state.Update(5);
    EXPECT_EQ(rec.Take(), (Lines{"complete jump"}));
    state.Update(5);  // held at its end: nothing more
    EXPECT_EQ(rec.Take(), Lines{});
    state.ClearTrack(0);
    state.Update(0);
    EXPECT_EQ(rec.Take(), (Lines{"end jump", "dispose jump"}));
}

TEST_F(Callbacks, ALargeStepRaisesEachPassedEventOnce) {
    TrackEntry* jump = state.SetAnimation(0, "jump", false);
    state.Update(10);
    EXPECT_EQ(rec.Take(), (Lines{"start jump", "event jump shout@0.5", "complete jump"}));
    EXPECT_TRUE(jump->IsComplete());
    EXPECT_FLOAT_EQ(jump->AnimationTime(), 1);

    // A looping entry completes once per loop passed, with each loop's events.
    state.SetAnimation(1, "idle", true);
    state.Update(0);
    rec.Take();
    state.Update(2.25f);
    EXPECT_EQ(rec.Take(), (Lines{"event idle step@0.5", "complete idle", "event idle step@0",
                                 "event idle step@0.5", "complete idle", "event idle step@0"}));
    EXPECT_FLOAT_EQ(state.GetCurrent(1)->AnimationTime(), 0.25f);

    // Queued behind it: the old entry raises what it passed up to the switch, then the new one starts.
    state.AddAnimation(1, "walk", false, 0);  // at the end of the third loop, 3.0
    state.Update(1);                          // to 3.25
    EXPECT_EQ(rec.Take(), (Lines{"event idle step@0.5", "complete idle", "interrupt idle", "start walk",
                                 "event walk shout@0.25"}));
}

TEST_F(Callbacks, EntryListenersComeBeforeStateListenersAndSeeOnlyTheirEntry) {
    Lines order;
    TrackEntry* walk = state.SetAnimation(0, "walk", false);
    walk->Start.AddListener([&](TrackEntry& e) { order.push_back("entry start " + e.ToString()); });
    walk->Complete.AddListener([&](TrackEntry& e) { order.push_back("entry complete " + e.ToString()); });
    walk->Event.AddListener([&](TrackEntry&, const Event& ev) {
        order.push_back("entry event " + ev.Data().Name() + " " + std::to_string(ev.intValue) + " " +
                        ev.stringValue);
    });
    state.Start.AddListener([&](TrackEntry& e) { order.push_back("state start " + e.ToString()); });
    state.SetAnimation(1, "idle", false);
    state.Update(0.6f);
    EXPECT_EQ(order, (Lines{"entry start walk", "state start walk", "state start idle",
                            "entry event shout 3 hey", "entry complete walk"}));
}

TEST_F(Callbacks, ListenersMayChangeTheStateWhileNotificationsAreRaised) {
    TrackEntry* jump = state.SetAnimation(0, "jump", false);
    // On completion play walk, and queue wave behind it; on walk's start clear another track.
    jump->Complete.AddListener([&](TrackEntry&) {
        TrackEntry* walk = state.SetAnimation(0, "walk", false);
        walk->Start.AddListener([&](TrackEntry&) { state.ClearTrack(2); });
        state.AddAnimation(0, "wave", false, 0);
    });
    state.SetAnimation(2, "idle", true);
    state.Update(1);
    // Track by track: jump's notices, then idle's, then what the listeners caused.
    EXPECT_EQ(rec.Take(),
              (Lines{"start jump", "start idle", "event jump shout@0.5", "complete jump", "event idle step@0",
                     "event idle step@0.5", "complete idle", "event idle step@0", "interrupt jump",
                     "start walk", "end idle", "dispose idle"}));
    EXPECT_EQ(state.GetCurrent(0)->ToString(), "walk");
    EXPECT_EQ(state.GetCurrent(0)->Next()->ToString(), "wave");
    EXPECT_EQ(state.GetCurrent(2), nullptr);
    state.Apply(skel);
    state.Update(0.5f);
    EXPECT_EQ(rec.Take(), (Lines{"end jump", "dispose jump", "event walk shout@0.25", "complete walk",
                                 "interrupt walk", "start wave"}));

    // An End listener that replaces the track's animation again: entries are reused safely.
    int ends = 0;
    state.End.AddListener([&](TrackEntry& e) {
        if (++ends < 20 && e.TrackIndex() == 0) state.SetAnimation(0, "walk", false);
    });
    for (int i = 0; i < 10; ++i) {
        state.Apply(skel);
        state.Update(0.1f);
    }
    EXPECT_EQ(state.GetCurrent(0)->ToString(), "walk");
    EXPECT_GE(ends, 2);
}

TEST_F(Callbacks, AThrowingListenerDoesNotLoseTheOtherNotifications) {
    state.SetAnimation(0, "walk", false);
    state.SetAnimation(1, "idle", true);
    int calls = 0;
    state.Start.AddListener([&](TrackEntry& e) {
        if (e.ToString() == "walk" && calls++ == 0) throw std::runtime_error("listener failed");
    });
    EXPECT_THROW(state.Update(0), std::runtime_error);
    EXPECT_EQ(rec.Take(), (Lines{"start walk"}));
    state.Update(0);
    EXPECT_EQ(rec.Take(), (Lines{"start idle", "event idle step@0"}));
}

TEST_F(Callbacks, ZeroStepsApplyPendingChangesAndTimeScalesCompose) {
    state.SetTimeScale(2);
    TrackEntry* walk = state.SetAnimation(0, "walk", false);
    walk->SetTimeScale(0.5f);
    state.Update(0);
    EXPECT_EQ(rec.Take(), (Lines{"start walk"}));
    EXPECT_FLOAT_EQ(walk->TrackTime(), 0);
    state.Update(0.2f);
    EXPECT_FLOAT_EQ(walk->TrackTime(), 0.2f);
    state.Update(0.1f);
    EXPECT_EQ(rec.Take(), (Lines{"event walk shout@0.25"}));
    state.SetTimeScale(0);
    state.Update(10);
    EXPECT_FLOAT_EQ(walk->TrackTime(), 0.3f);
    EXPECT_EQ(rec.Take(), Lines{});
}

}  // namespace
