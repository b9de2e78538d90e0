/*
 * Checks when a queued animation starts on its track and what becomes of the entries it replaces.
 * In the table-driven part a case queues one entry on a fresh state; the computed delay is
 * compared, then time is stepped until that entry reports its start. The plain tests carry tracks
 * through fading, replacing and clearing, and compare the recorded callbacks in exact order.
 * Taking the recorded callbacks empties the list, so an expected list depends on where the
 * previous take stands.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/skeleton/AnimationState.h"
#include "tests/platform/skeleton/SkeletonFixture.h"

using namespace skeleton;
using skeleton_test::LoadHero;
using skeleton_test::Recorder;

namespace {

// Animations of the hero: idle 1 s (looping here), walk 0.5 s, jump 1 s, wave 2 s.
struct QueueCase {
    // Used unchanged as the end of the generated test name, so it must be unique among the cases
    // and hold just letters, digits and underscores.
    const char* name;
    // Sets up the track and returns the queued entry under test.
    std::function<TrackEntry*(AnimationState&, AnimationStateData&)> queue;
    // Counted in track time from the start of the entry ahead, if there is one, not from the
    // moment of queueing. The two numbers therefore differ once the set-up has advanced the track,
    // as with 2 s against 0.7 s.
    float expectedDelay;  // as computed when queued
    float startsAt;       // seconds of stepping after the set-up at which it starts playing
};

class QueueRules : public ::testing::TestWithParam<QueueCase> {};

TEST_P(QueueRules, EntryStartsWhereTheRulesSay) {
    const QueueCase& c = GetParam();
    auto data = std::make_shared<AnimationStateData>(LoadHero());
    AnimationState state(data);
    // Mixes have to be set on the data before the entry is queued, because its delay is worked out
    // from them at that moment.
    TrackEntry* entry = c.queue(state, *data);
    ASSERT_NE(entry, nullptr);
    EXPECT_NEAR(entry->Delay(), c.expectedDelay, 1e-5);

    // Step by 1/100 s and note when the entry's Start is raised and how far it had played then.
    const int track = entry->TrackIndex();
    bool begun = false;
    float playedAtStart = 0;
    // Adding the listener after queueing is early enough: even an entry with no wait on an empty
    // track raises Start in the next Update, not inside AddAnimation.
    entry->Start.AddListener([&](TrackEntry& e) {
        begun = true;
        playedAtStart = e.TrackTime();
    });
    constexpr double STEP = 0.01;
    // Summed in double, so that the rounding of many small steps stays far below the tolerances
    // used at the end.
    double now = 0;
    std::optional<float> started;
    // 400 steps cover 4 s, well past the latest expected start of 1.5 s, so an entry that never
    // starts fails the test instead of hanging it.
    for (int i = 0; i < 400 && !begun; ++i) {
        state.Update(static_cast<float>(STEP));
        now += STEP;
        // Start is raised inside Update, and now already includes that step, so this is the end of
        // the step. An entry due at 0.3 s is seen at 0.30, or at 0.31 if float rounding leaves the
        // track just short; the bounds below accept both.
        if (begun) started = static_cast<float>(now);
    }
    ASSERT_TRUE(started.has_value()) << c.name;
    EXPECT_EQ(state.GetCurrent(track), entry);
    // It began inside the step that passed its start time, and already played the rest of that step.
    EXPECT_GE(*started + 1e-4, c.startsAt);
    EXPECT_LT(*started, c.startsAt + STEP + 1e-4);
    // Track time runs at the state's scale: at 0.5, an entry due at 1 s and seen at 1.01 s has
    // played 0.005 s.
    EXPECT_NEAR(playedAtStart, (*started - c.startsAt) * state.TimeScale(), 2e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, QueueRules,
                         ::testing::Values(QueueCase{"positive_delay_counts_from_the_previous_start",
                                                     [](AnimationState& s, AnimationStateData&) {
                                                         s.SetAnimation(0, "walk", false);
                                                         return s.AddAnimation(0, "jump", false, 0.3f);
                                                     },
                                                     0.3f, 0.3f},
                                           QueueCase{"delay_zero_waits_for_the_end",
                                                     [](AnimationState& s, AnimationStateData&) {
                                                         s.SetAnimation(0, "walk", false);
                                                         return s.AddAnimation(0, "jump", false, 0);
                                                     },
                                                     0.5f, 0.5f},
                                           QueueCase{"negative_delay_starts_before_the_end",
                                                     [](AnimationState& s, AnimationStateData&) {
                                                         s.SetAnimation(0, "jump", false);
                                                         return s.AddAnimation(0, "walk", false, -0.25f);
                                                     },
                                                     0.75f, 0.75f},
                                           QueueCase{"delay_zero_behind_a_loop_waits_for_its_next_loop_end",
                                                     [](AnimationState& s, AnimationStateData&) {
                                                         s.SetAnimation(0, "idle", true);
                                                         // Loops end at 1 s and 2 s. From 1.3 s the next end
                                                         // is at 2 s, which becomes the delay, and 2 - 1.3 =
                                                         // 0.7 s are left to step.
                                                         s.Update(1.3f);  // into its second loop
                                                         return s.AddAnimation(0, "jump", false, 0);
                                                     },
                                                     2.f, 0.7f},
                                           QueueCase{"mix_is_taken_off_the_start",
                                                     [](AnimationState& s, AnimationStateData& d) {
                                                         // The fade is to be over when walk ends, so jump
                                                         // starts one mix earlier: 0.5 - 0.2 = 0.3.
                                                         d.SetMix("walk", "jump", 0.2f);
                                                         s.SetAnimation(0, "walk", false);
                                                         return s.AddAnimation(0, "jump", false, 0);
                                                     },
                                                     0.3f, 0.3f},
                                           QueueCase{"mix_and_negative_delay_add_up",
                                                     [](AnimationState& s, AnimationStateData& d) {
                                                         // No mix is set for this pair, so the default
                                                         // counts: 0.5 - 0.2 - 0.1 = 0.2.
                                                         d.SetDefaultMix(0.2f);
                                                         s.SetAnimation(0, "walk", false);
                                                         return s.AddAnimation(0, "jump", false, -0.1f);
                                                     },
                                                     0.2f, 0.2f},
                                           QueueCase{"behind_an_entry_past_its_end_starts_at_once",
                                                     [](AnimationState& s, AnimationStateData&) {
                                                         s.SetAnimation(0, "walk", false);
                                                         // walk ended 0.3 s ago. The delay becomes the 0.8 s
                                                         // already played rather than 0.5, so jump starts in
                                                         // the next step with that step's 0.01 s played; a
                                                         // delay of 0.5 would make it begin 0.31 s in.
                                                         s.Update(0.8f);
                                                         return s.AddAnimation(0, "jump", false, 0);
                                                     },
                                                     0.8f, 0.f},
                                           QueueCase{"chained_entries_count_from_their_own_predecessor",
                                                     [](AnimationState& s, AnimationStateData&) {
                                                         s.SetAnimation(0, "walk", false);
                                                         s.AddAnimation(0, "jump", false, 0);
                                                         // The delay is the 1 s length of jump, counted from
                                                         // jump's own start. jump itself waits 0.5 s for
                                                         // walk, hence 1.5 s in all.
                                                         return s.AddAnimation(0, "walk", false, 0);
                                                     },
                                                     1.f, 1.5f},
                                           QueueCase{"empty_track_waits_for_the_delay",
                                                     [](AnimationState& s, AnimationStateData&) {
                                                         return s.AddAnimation(2, "wave", true, 0.4f);
                                                     },
                                                     0.4f, 0.4f},
                                           QueueCase{"empty_track_without_delay_starts_at_once",
                                                     [](AnimationState& s, AnimationStateData&) {
                                                         // With nothing ahead there is no end to count back
                                                         // from, and -1 becomes 0.
                                                         return s.AddAnimation(1, "wave", true, -1);
                                                     },
                                                     0.f, 0.f},
                                           QueueCase{"queued_empty_animation_uses_its_own_mix",
                                                     [](AnimationState& s, AnimationStateData& d) {
                                                         // A default that must not be used here: it would
                                                         // give 0.5 - 0.3 = 0.2 instead of 0.5 - 0.1 = 0.4.
                                                         d.SetDefaultMix(0.3f);
                                                         s.SetAnimation(0, "walk", false);
                                                         return s.AddEmptyAnimation(0, 0.1f, 0);
                                                     },
                                                     0.4f, 0.4f},
                                           QueueCase{"time_scale_stretches_the_wait",
                                                     [](AnimationState& s, AnimationStateData&) {
                                                         // The delay stays 0.5 s of track time, but at half
                                                         // speed the track needs 1 s of stepping to get
                                                         // there.
                                                         s.SetTimeScale(0.5f);
                                                         s.SetAnimation(0, "walk", false);
                                                         return s.AddAnimation(0, "jump", false, 0);
                                                     },
                                                     0.5f, 1.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnimationStateQueue, MixesFadeBetweenEntriesAndEmptyAnimationsClearTheTrack) {
    auto data = std::make_shared<AnimationStateData>(LoadHero());
    data->SetMix("idle", "walk", 0.2f);
    AnimationState state(data);
    Recorder rec(state);
    TrackEntry* idle = state.SetAnimation(0, "idle", true);
    EXPECT_FLOAT_EQ(idle->MixDuration(), 0);  // nothing to mix from
    state.Update(0.1f);
    TrackEntry* walk = state.SetAnimation(0, "walk", false);
    EXPECT_FLOAT_EQ(walk->MixDuration(), 0.2f);  // the pair's mix
    EXPECT_EQ(walk->MixingFrom(), idle);
    EXPECT_EQ(idle->MixingTo(), walk);
    state.Update(0.1f);
    EXPECT_FLOAT_EQ(walk->MixTime(), 0.1f);
    EXPECT_FLOAT_EQ(idle->TrackTime(), 0.2f);  // the outgoing entry keeps playing while it fades
    state.Update(0.1f);
    EXPECT_EQ(walk->MixingFrom(), idle);  // full weight reached; shown once before it ends
    rec.Take();
    // walk moves from 0.2 s to 0.3 s and so passes its event at 0.25 s. The faded-out idle is
    // ended and disposed in the same update, ahead of that event.
    state.Update(0.1f);
    EXPECT_EQ(walk->MixingFrom(), nullptr);
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"end idle", "dispose idle", "event walk shout@0.25"}));

    // An empty animation fades the track out over its mix, then clears the track.
    TrackEntry* empty = state.SetEmptyAnimation(0, 0.25f);
    EXPECT_TRUE(empty->IsEmptyAnimation());
    EXPECT_FLOAT_EQ(empty->TrackEnd(), 0.25f);
    // Three updates reach 0.3 s, already past the track end of 0.25 s, yet the entry stays current
    // until the fourth.
    for (int i = 0; i < 3; ++i) state.Update(0.1f);
    EXPECT_EQ(state.GetCurrent(0), empty);
    state.Update(0.1f);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(rec.Take(),
              (std::vector<std::string>{"interrupt walk", "start <empty>", "complete <empty>", "end walk",
                                        "dispose walk", "end <empty>", "dispose <empty>"}));

    // With a mix of 0 the empty animation clears the track at the first update after an apply
    // (the apply that mixes the old entry out).
    state.SetAnimation(0, "walk", true);
    // Lets walk be shown once. An entry replaced before any update is not mixed from, and this
    // case needs an old entry to mix out.
    state.Update(0.1f);
    state.SetEmptyAnimation(0, 0);
    state.Update(0);
    EXPECT_NE(state.GetCurrent(0), nullptr);
    Skeleton skel(data->SkeletonDataShared());
    state.Apply(skel);
    state.Update(0);
    EXPECT_EQ(state.GetCurrent(0), nullptr);

    // Setting empty animations on every track touches only tracks that play something.
    state.SetAnimation(3, "wave", true);
    state.Update(0);
    state.SetEmptyAnimations(0.5f);
    EXPECT_TRUE(state.GetCurrent(3)->IsEmptyAnimation());
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    // Indexes beyond the tracks in use and below zero are answered with null, not with an error.
    EXPECT_EQ(state.GetCurrent(9), nullptr);
    EXPECT_EQ(state.GetCurrent(-1), nullptr);
}

TEST(AnimationStateQueue, SettingDropsTheQueueAndEntriesNeverShownAreNotMixedFrom) {
    auto data = std::make_shared<AnimationStateData>(LoadHero());
    data->SetDefaultMix(0.5f);
    AnimationState state(data);
    Recorder rec(state);
    TrackEntry* idle = state.SetAnimation(0, "idle", true);
    state.Update(0.1f);
    state.AddAnimation(0, "walk", false, 0);
    state.AddAnimation(0, "jump", false, 0);
    // Drops the queued walk and jump. Neither had started, so the list below holds a dispose for
    // them but no interrupt or end.
    TrackEntry* wave = state.SetAnimation(0, "wave", false);
    EXPECT_EQ(wave->MixingFrom(), idle);
    EXPECT_EQ(wave->Next(), nullptr);
    // Replaced before any update showed it: the new entry mixes from what the dropped one mixed from.
    TrackEntry* jump = state.SetAnimation(0, "jump", false);
    EXPECT_EQ(jump->MixingFrom(), idle);
    EXPECT_FLOAT_EQ(jump->MixDuration(), 0.5f);
    // Advances no time, so the list shows just what the calls above caused. wave goes through
    // start, interrupt, end and dispose although it was never shown.
    state.Update(0);
    EXPECT_EQ(rec.Take(),
              (std::vector<std::string>{"start idle", "event idle step@0", "dispose walk", "dispose jump",
                                        "interrupt idle", "start wave", "interrupt wave", "end wave",
                                        "dispose wave", "start jump"}));

    // Clearing ends the current entry and its mix-outs and drops the queue, without mixing.
    state.AddAnimation(0, "walk", false, 0);
    state.ClearTrack(0);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    state.Update(0);
    // The queue is dropped first, then the entry still fading out, then the current one. No
    // interrupt is raised, as nothing takes the place of jump.
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"dispose walk", "end idle", "dispose idle", "end jump",
                                                    "dispose jump"}));
    // A delayed first entry cleared before it started was never started: dispose only.
    state.AddAnimation(1, "walk", false, 1);
    state.SetAnimation(2, "idle", true);
    state.Update(0.4f);
    state.ClearTracks();
    state.Update(0);
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"start idle", "event idle step@0", "dispose walk",
                                                    "end idle", "dispose idle"}));
    // The track list itself shrinks to nothing; no null places are left behind for the cleared
    // indexes.
    EXPECT_TRUE(state.Tracks().empty());
}

}  // namespace
