/*
 * Checks the helpers that move a timeline to a new time and bring the skeletons bound to it in
 * line. The fixture builds a skeleton with three animations and a timeline with two clips in a
 * row, both under manual update so that nothing advances on its own. Binding the track to the
 * skeleton is left to each test, because the bound, unbound and wrongly bound cases behave
 * differently. Results are read from the skeleton's animation state, track by track.
 */
#include <gtest/gtest.h>

#include "game/Utils/SpineTimelineUtils.h"
#include "platform/engine/Runtime.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonDataAsset.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/timeline/PlayableGraph.h"
#include "platform/timeline/SkeletonAnimationAsset.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelineClip.h"
#include "tests/support/Throws.h"
#include "tests/support/World.h"

namespace {

using namespace timeline;

class SpineJumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        const nlohmann::json doc = {
            {"bones", {{{"name", "root"}}}},
            {"animations",
             {{"idle", {{"duration", 1}}}, {"wave", {{"duration", 2}}}, {"blink", {{"duration", 1}}}}},
        };
        auto data = skeleton::SkeletonJson::ReadSkeletonData(doc, "hero");
        auto* asset =
            world.rt().Assets().Add("Test/Hero", std::make_unique<skeleton::SkeletonDataAsset>(data));
        hero = engine::GameObject::Create("Hero")->AddComponent<skeleton::SkeletonComponent>();
        // Together with the director's manual mode below, this leaves the tests in control of when
        // the animation moves.
        hero->manualUpdate = true;
        hero->skeletonDataAsset = static_cast<skeleton::SkeletonDataAsset*>(asset);
        // The data asset has to be assigned first, since the animation state is built from it.
        hero->Initialize();

        auto* t = static_cast<TimelineAsset*>(
            world.rt().Assets().Add("Test/Level", std::make_unique<TimelineAsset>()));
        track = t->CreateTrack<SkeletonAnimationTrack>("Hero");
        // Clips from this timeline play on skeleton track 1, so the tests can use other indices
        // for animations the timeline does not own.
        track->trackIndex = 1;
        // The clips meet at 2 seconds: idle covers 0 to 2 and wave covers 2 to 4.
        Clip(0, 2, "idle");
        Clip(2, 2, "wave");
        director = engine::GameObject::Create("Director")->AddComponent<PlayableDirector>();
        director->timeUpdateMode = DirectorUpdateMode::Manual;
        director->SetPlayableAsset(t);
    }
    void Clip(double start, double duration, const std::string& animation) {
        TimelineClip* c = track->CreateClip<SkeletonAnimationAsset>();
        c->start = start;
        c->duration = duration;
        c->GetAsset<SkeletonAnimationAsset>()->animationName = animation;
    }
    // Dereferences without a check, so it may be used only once SetUp has initialized the
    // skeleton.
    skeleton::AnimationState& State() { return *hero->GetAnimationState(); }

    test::World world;
    skeleton::SkeletonComponent* hero = nullptr;
    SkeletonAnimationTrack* track = nullptr;
    PlayableDirector* director = nullptr;
};

TEST_F(SpineJumpTest, JumpClearsEveryTrackThenPlaysTheClipAtTheNewTime) {
    director->SetGenericBinding(track, hero);
    director->Play();
    // Evaluating half a second in puts the director inside the idle clip, so the jump has to
    // switch clips and not merely start one.
    director->playableGraph().Evaluate(0.5);
    State().SetAnimation(3, "blink", true);  // not the timeline's: must not survive the jump
    ASSERT_NE(State().GetCurrent(3), nullptr);

    game::SpineTimelineUtils::JumpToPlaybackTime(*director, 2.5);

    EXPECT_DOUBLE_EQ(director->time(), 2.5);
    EXPECT_EQ(State().GetCurrent(3), nullptr);
    ASSERT_NE(State().GetCurrent(1), nullptr);
    // 2.5 lies in the second clip, so track 1 must hold wave and not the earlier idle.
    EXPECT_EQ(State().GetCurrent(1)->ToString(), "wave");
}

TEST_F(SpineJumpTest, TrackBoundToSomethingElseIsACastError) {
    // The skeleton's own object is not the component either.
    for (engine::Object* binding : {static_cast<engine::Object*>(engine::GameObject::Create("NotASkeleton")),
                                    static_cast<engine::Object*>(hero->gameObject())}) {
        SCOPED_TRACE(binding->name());
        director->SetGenericBinding(track, binding);
        EXPECT_TRUE(test::ThrowsWithMessage<engine::InvalidOperationException>(
            [&] { game::SpineTimelineUtils::JumpToPlaybackTime(*director, 1); },
            "Specified cast is not valid."))
            << "no error";
    }
}

TEST_F(SpineJumpTest, UnboundTracksAreSkippedAndTheDirectorStillMoves) {
    director->Play();
    game::SpineTimelineUtils::JumpToPlaybackTime(*director, 3);
    EXPECT_DOUBLE_EQ(director->time(), 3);
    // With no skeleton bound these two calls have nothing to work on, and the test only asks that
    // they do not raise.
    game::SpineTimelineUtils::ResetAnimState(*director);
    game::SpineTimelineUtils::InstantlyUpdateAnimState(*director);
}

TEST_F(SpineJumpTest, ResetRestoresTheDefaultMixAndEmptiesOnlyTheTimelinesTrack) {
    director->SetGenericBinding(track, hero);
    State().Data().SetDefaultMix(0.3f);
    State().SetAnimation(1, "idle", true);
    // Track 2 does not belong to the timeline, so it must stay. This differs from a jump, which
    // clears such tracks too.
    State().SetAnimation(2, "blink", true);
    game::SpineTimelineUtils::ResetAnimState(*director);
    EXPECT_EQ(State().GetCurrent(1), nullptr);
    EXPECT_NE(State().GetCurrent(2), nullptr);
    // A mix of 0.3 is set beforehand so that a reset which left another value behind would be
    // noticed.
    EXPECT_FLOAT_EQ(State().Data().DefaultMix(), 0.3f);
}

}  // namespace
