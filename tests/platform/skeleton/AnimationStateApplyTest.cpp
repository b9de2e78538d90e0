#include <gtest/gtest.h>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/TexturedAttachment.h"
#include "tests/platform/skeleton/SkeletonFixture.h"

using namespace skeleton;
using skeleton_test::LoadHero;

namespace {

// hip: setup (0, 2); walk moves it +1 on x over 0.5 s; jump +2 on y over 1 s and scales the head
// (1, 1) -> (2, 3); idle turns the head 0 -> 10 -> 0 degrees over 1 s; wave turns the arm (setup
// -90) by 0 -> 90 over 2 s.
class Posing : public ::testing::Test {
protected:
    std::shared_ptr<AnimationStateData> data = std::make_shared<AnimationStateData>(LoadHero());
    AnimationState state{data};
    Skeleton skel{data->SkeletonDataShared()};
    Bone& hip = *skel.FindBone("hip");
    Bone& head = *skel.FindBone("head");
    Bone& arm = *skel.FindBone("arm");

    void Step(float dt) {
        state.Update(dt);
        state.Apply(skel);
    }
    std::string Eyes() {
        auto* a = dynamic_cast<TexturedAttachment*>(skel.FindSlot("eyes")->GetAttachment());
        return a ? a->Path() : "-";
    }
};

TEST_F(Posing, AMixCrossFadesAndTheOutgoingPoseFadesToSetup) {
    data->SetMix("idle", "walk", 0.2f);
    state.SetAnimation(0, "idle", true);
    Step(0.1f);
    EXPECT_NEAR(head.Rotation(), 2, 1e-4);
    EXPECT_NEAR(hip.X(), 0, 1e-6);
    state.SetAnimation(0, "walk", false);
    Step(0.1f);  // half way: idle at 0.2 s (4 degrees), walk at 0.1 s (x 0.2)
    EXPECT_NEAR(head.Rotation(), 2, 1e-4);
    EXPECT_NEAR(hip.X(), 0.1f, 1e-5);
    Step(0.1f);  // full weight: only walk, the head back in its setup pose
    EXPECT_NEAR(head.Rotation(), 0, 1e-5);
    EXPECT_NEAR(hip.X(), 0.4f, 1e-5);
    EXPECT_NEAR(hip.Y(), 2, 1e-6);
    Step(0.5f);
    EXPECT_EQ(state.GetCurrent(0)->MixingFrom(), nullptr);
    EXPECT_NEAR(hip.X(), 1, 1e-5);  // held at the end

    // Apply leaves world transforms to the caller.
    EXPECT_NEAR(skel.FindBone("hip")->WorldX(), 0, 1e-6);
    skel.UpdateWorldTransform();
    EXPECT_NEAR(skel.FindBone("head")->WorldX(), 1, 1e-5);
}

TEST_F(Posing, HigherTracksOverrideAndMixOutToTheLowerTracks) {
    skel.RootBone()->SetRotation(33);  // keyed by nothing: left alone
    state.SetAnimation(0, "walk", false);
    state.SetAnimation(1, "jump", false);
    Step(0.5f);
    EXPECT_NEAR(hip.X(), 0, 1e-5);  // jump keys x at 0 over walk's 1
    EXPECT_NEAR(hip.Y(), 3, 1e-5);
    EXPECT_NEAR(head.ScaleX(), 1.5f, 1e-5);
    EXPECT_NEAR(head.ScaleY(), 2, 1e-5);

    state.SetEmptyAnimation(1, 0.4f);
    Step(0.2f);  // jump (at 0.7 s) at half weight over walk held at its end
    EXPECT_NEAR(hip.X(), 0.5f, 1e-5);
    EXPECT_NEAR(hip.Y(), 2.7f, 1e-5);
    EXPECT_NEAR(head.ScaleX(), 1.35f, 1e-5);  // no lower track keys it: fades to setup
    Step(0.2f);
    Step(0.1f);
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    EXPECT_NEAR(hip.X(), 1, 1e-5);
    EXPECT_NEAR(hip.Y(), 2, 1e-5);
    EXPECT_NEAR(head.ScaleX(), 1, 1e-5);
    EXPECT_FLOAT_EQ(skel.RootBone()->Rotation(), 33);

    // Alpha scales an entry's weight.
    state.SetAnimation(2, "wave", false)->SetAlpha(0.5f);
    Step(1);
    EXPECT_NEAR(arm.Rotation(), -90 + 0.5f * 45, 1e-4);
}

TEST_F(Posing, AttachmentKeysSteppedKeysAndDelayedEntries) {
    state.SetAnimation(0, "blink", false);
    Step(0);
    EXPECT_EQ(Eyes(), "hero/eyes_closed");
    Step(0.1f);
    EXPECT_EQ(Eyes(), "hero/eyes_open");

    state.SetAnimation(1, "nod", false);
    Step(0.28f);
    EXPECT_FLOAT_EQ(head.Rotation(), 0);  // held, not eased towards 45
    Step(0.04f);
    EXPECT_NEAR(head.Rotation(), 45, 1e-4);

    // The first entry of an empty track poses nothing until its delay has passed.
    state.AddAnimation(2, "wave", false, 0.5f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(arm.Rotation(), -90);
    Step(0.5f);  // 0.25 s into wave
    EXPECT_NEAR(arm.Rotation(), -90 + 90 * 0.25f / 2, 1e-4);
}

TEST_F(Posing, AnEmptyAnimationAppliedWithoutUpdateResetsAndClearingKeepsThePose) {
    data->SetDefaultMix(0.5f);
    state.SetAnimation(0, "wave", true);
    Step(1);
    EXPECT_NEAR(arm.Rotation(), -45, 1e-4);
    // The reset of a timeline jump: default mix off, empty animation, apply, clear, apply.
    data->SetDefaultMix(0);
    state.SetEmptyAnimation(0, 0);
    EXPECT_TRUE(state.Apply(skel));
    EXPECT_NEAR(arm.Rotation(), -90, 1e-4);
    state.ClearTrack(0);
    arm.SetRotation(7);
    EXPECT_FALSE(state.Apply(skel));
    EXPECT_FLOAT_EQ(arm.Rotation(), 7);
}

TEST_F(Posing, AnEmptyAnimationWithMixZeroReturnsToTheLowerTracksInEitherOrder) {
    for (bool updateFirst : {true, false}) {
        SCOPED_TRACE(updateFirst ? "update, then apply" : "apply, then update");
        auto frame = [&] {
            if (updateFirst) {
                state.Update(1.f / 60);
                state.Apply(skel);
            } else {
                state.Apply(skel);
                state.Update(1.f / 60);
            }
        };
        state.ClearTracks();
        skel.SetToSetupPose();
        state.SetAnimation(0, "walk", false);
        state.SetAnimation(1, "jump", false);
        Step(0.5f);
        ASSERT_NEAR(hip.Y(), 3, 1e-5);
        ASSERT_NEAR(head.ScaleX(), 1.5f, 1e-5);

        state.SetEmptyAnimation(1, 0);
        frame();
        // Jump's keys are gone at once: hip back to walk's pose, the head (keyed by jump only)
        // back to its setup pose.
        EXPECT_NEAR(hip.X(), 1, 1e-5);
        EXPECT_NEAR(hip.Y(), 2, 1e-5);
        EXPECT_NEAR(head.ScaleX(), 1, 1e-5);
        EXPECT_NEAR(head.ScaleY(), 1, 1e-5);
        frame();
        EXPECT_EQ(state.GetCurrent(1), nullptr);
        EXPECT_NEAR(head.ScaleX(), 1, 1e-5);

        // Every track at once, as a script's "empty tracks" step does.
        state.SetEmptyAnimations(0);
        frame();
        frame();
        EXPECT_EQ(state.GetCurrent(0), nullptr);
        EXPECT_NEAR(hip.X(), 0, 1e-5);
        EXPECT_NEAR(hip.Y(), 2, 1e-5);
    }
}

}  // namespace
