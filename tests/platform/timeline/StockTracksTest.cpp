/*
 * Runs the stock activation and skeleton animation tracks through a PlayableDirector and checks
 * what they do to the object bound to them. Most tests build a timeline in code, bind a track,
 * call Play and then step the graph by hand. Evaluate takes a step, not a position, so the
 * playhead is the sum of the calls so far. The last test loads a prefab instead and lets the
 * world's own updates drive the director. Timelines built in code also carry a long probe clip,
 * which keeps them running past the clips under test.
 */
#include <gtest/gtest.h>

#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/skeleton/SkeletonDataAsset.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/timeline/ActivationPlayableAsset.h"
#include "platform/timeline/ActivationTrack.h"
#include "platform/timeline/SkeletonAnimationAsset.h"
#include "platform/timeline/SkeletonAnimationTrack.h"
#include "tests/platform/timeline/TimelineFixture.h"

using namespace timeline;
using namespace timeline_test;

namespace {

constexpr float TRACK_TIME_TOLERANCE = 1e-5f;

class StockTracksTest : public TimelineTest {};

// One row of the activation test: activeBefore is set on the door ahead of Play, stopAt is a
// timeline position in seconds, and activeAfter is expected once Stop has returned.
struct PostPlaybackCase {
    PostPlaybackState state;
    bool activeBefore;
    double stopAt;
    bool activeAfter;
};

TEST_F(StockTracksTest, ActivationShowsTheBoundObjectInsideClipsAndLeavesItAsToldWhenStopped) {
    // The Active, Inactive and Revert rows stop where the clip has put the door in the opposite
    // state, so the result can only come from Stop. Revert from active stops at 2.5, outside the
    // clip with the door hidden, and must end visible. LeaveAsIs stops inside the clip and must
    // keep the door visible although it began hidden.
    const PostPlaybackCase cases[] = {
        {PostPlaybackState::Active, false, 2.5, true},    {PostPlaybackState::Inactive, true, 1.5, false},
        {PostPlaybackState::Revert, false, 1.5, false},   {PostPlaybackState::Revert, true, 2.5, true},
        {PostPlaybackState::LeaveAsIs, false, 1.5, true},
    };
    for (const PostPlaybackCase& c : cases) {
        const std::string label =
            std::string(ToString(c.state)) + (c.activeBefore ? " from active" : " from inactive");
        // The label is also the asset name, which gives each row its own resource path; the two
        // Revert rows differ by their starting state.
        TimelineAsset* t = NewTimeline(label);
        auto* track = t->CreateTrack<ActivationTrack>("Door");
        track->postPlaybackState = c.state;
        TimelineClip* clip = track->CreateClip<ActivationPlayableAsset>();
        clip->start = 1;
        clip->duration = 1;
        // The activation clip covers 1 to 2, so without this 3 s clip a stop at 2.5 would lie
        // beyond the end of the timeline.
        AddClip(t->CreateTrack<ProbeTrack>("Length"), 0, 3, "x");
        engine::GameObject* door = engine::GameObject::Create("Door");
        // Has to come before Play, because this is the state that Revert restores.
        door->SetActive(c.activeBefore);
        PlayableDirector* d = NewDirector(t);
        d->SetGenericBinding(track, door->transform());  // a component binds its object
        d->Play();
        d->playableGraph().Evaluate(0.5);
        EXPECT_FALSE(door->activeSelf()) << label;
        d->playableGraph().Evaluate(1.0);
        EXPECT_TRUE(door->activeSelf()) << label;
        // Turns the position into a step from 1.5: stopAt 2.5 moves on by 1.0 and leaves the clip,
        // stopAt 1.5 evaluates again in place with a step of 0.
        d->playableGraph().Evaluate(c.stopAt - 1.5);
        d->Stop();
        EXPECT_EQ(door->activeSelf(), c.activeAfter) << label;
    }
}

// Adds a dancer with two known animations and one track whose clips overlap, leave a gap and name
// a missing animation. The track is left unbound, so each test chooses what to bind before it
// calls Play.
class SkeletonTrackTest : public StockTracksTest {
protected:
    void SetUp() override {
        // The smallest skeleton that serves: one bone and the animations idle and wave. Leaving
        // out jump is deliberate, since a clip below asks for it.
        const nlohmann::json doc = {
            {"bones", {{{"name", "root"}}}},
            {"animations", {{"idle", {{"duration", 1}}}, {"wave", {{"duration", 2}}}}},
        };
        auto data = skeleton::SkeletonJson::ReadSkeletonData(doc, "dancer");
        auto* asset =
            world.rt().Assets().Add("Test/Dancer", std::make_unique<skeleton::SkeletonDataAsset>(data));
        dancer = engine::GameObject::Create("Dancer")->AddComponent<skeleton::SkeletonComponent>();
        dancer->manualUpdate = true;
        dancer->skeletonDataAsset = static_cast<skeleton::SkeletonDataAsset*>(asset);
        dancer->Initialize();

        TimelineAsset* t = NewTimeline();
        track = t->CreateTrack<SkeletonAnimationTrack>("Dancer");
        // Current() reads this same index, so the two must change together.
        track->trackIndex = 1;
        // The clips lie at 0 to 2, 1.5 to 3 and 4 to 5; idle and wave overlap from 1.5 to 2, and
        // nothing plays between 3 and 4.
        Clip(0, 2, "idle")->clipIn = 0.25;
        // A mix duration of 0 makes the switch from idle immediate, and the test reads the same 0
        // back from the track entry.
        Clip(1.5, 1.5, "wave")->GetAsset<SkeletonAnimationAsset>()->mixDuration = 0;
        Clip(4, 1, "jump");  // not in the skeleton
        // Runs to 6 so that the playhead can pass the jump clip, which ends at 5, and still be
        // playing at 5.5.
        AddClip(t->CreateTrack<ProbeTrack>("Length"), 0, 6, "x");
        director = NewDirector(t);
    }
    TimelineClip* Clip(double start, double duration, const std::string& animation) {
        TimelineClip* c = track->CreateClip<SkeletonAnimationAsset>();
        c->start = start;
        c->duration = duration;
        c->GetAsset<SkeletonAnimationAsset>()->animationName = animation;
        return c;
    }
    // Can be null while nothing has been set on the track, so tests assert on it before reading
    // the entry.
    skeleton::TrackEntry* Current() { return dancer->GetAnimationState()->GetCurrent(1); }

    skeleton::SkeletonComponent* dancer = nullptr;
    SkeletonAnimationTrack* track = nullptr;
    PlayableDirector* director = nullptr;
};

TEST_F(SkeletonTrackTest, ClipsSetTheirAnimationOnTheTrackFromTheirLocalTime) {
    director->SetGenericBinding(track, dancer->gameObject());  // the object: its skeleton is found
    director->Play();
    director->playableGraph().Evaluate(0.5);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->ToString(), "idle");
    EXPECT_NEAR(Current()->TrackTime(), 0.75f, TRACK_TIME_TOLERANCE);  // 0.5 into the clip, plus its clip-in

    director->playableGraph().Evaluate(1.25);  // 1.75: both under the playhead, the later one plays
    EXPECT_EQ(Current()->ToString(), "wave");
    // Wave starts at 1.5 and has no clip-in, so a playhead at 1.75 gives 0.25.
    EXPECT_NEAR(Current()->TrackTime(), 0.25f, TRACK_TIME_TOLERANCE);
    EXPECT_FLOAT_EQ(Current()->MixDuration(), 0.f);

    director->playableGraph().Evaluate(1.5);  // 3.25: past the last clip, the track mixes out
    // In the gap the track still holds an entry, but one that plays the empty animation.
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(Current()->IsEmptyAnimation());
}

TEST_F(SkeletonTrackTest, AnUnknownAnimationIsLoggedAndTheTimelineGoesOn) {
    // Binds the component itself, where the test above binds its game object; the track accepts
    // both.
    director->SetGenericBinding(track, dancer);
    director->Play();
    // A single step from 0 lands inside the jump clip, so idle and wave are skipped over.
    director->playableGraph().Evaluate(4.5);
    EXPECT_TRUE(world.HasLogContaining("jump")) << ::testing::PrintToString(world.Logs());
    director->playableGraph().Evaluate(1.0);
    EXPECT_DOUBLE_EQ(director->time(), 5.5);
}

TEST_F(StockTracksTest, ADirectorFromContentBindsTracksByNameAndPlaysOnAwake) {
    auto* prefab = engine::Resources::Load<engine::Prefab>("Prefabs/Stage");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* stage = engine::Instantiate(prefab->Root());
    engine::GameObject* door = stage->transform()->Find("Door")->gameObject();
    auto* d = stage->GetComponent<PlayableDirector>();
    ASSERT_NE(d, nullptr);
    // Nothing here has called Play: instantiating the prefab was enough to start the director.
    EXPECT_EQ(d->state(), PlayState::Playing);
    EXPECT_EQ(d->GetGenericBinding(d->playableAsset()->FindTrack("Door")), door);

    // A copy binds its own door.
    engine::GameObject* copy = engine::Instantiate(stage);
    engine::GameObject* copyDoor = copy->transform()->Find("Door")->gameObject();
    auto* copyDirector = copy->GetComponent<PlayableDirector>();
    EXPECT_EQ(copyDirector->GetGenericBinding(copyDirector->playableAsset()->FindTrack("Door")), copyDoor);

    // Both directors advance with the world here, without any call to Evaluate.
    world.RunFor(1.0f, 0.1f);
    EXPECT_TRUE(door->activeSelf());
    EXPECT_TRUE(copyDoor->activeSelf());
    world.RunFor(1.0f, 0.1f);  // past the end: wrap None stops it
    EXPECT_FALSE(door->activeSelf());
    EXPECT_EQ(d->state(), PlayState::Paused);
    // Stopping also tears the graph down, so a graph reference must not be kept across the end of
    // playback.
    EXPECT_FALSE(d->playableGraph().IsValid());
}

}  // namespace
