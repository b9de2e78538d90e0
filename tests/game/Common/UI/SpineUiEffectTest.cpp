/*
 * Checks that a UI skeleton marked as an effect removes its object when a one-shot animation ends,
 * and that other combinations stay. The fixture builds a small skeleton in code and registers it
 * as an asset, and Make turns it into an object with the wanted settings. The world then runs past
 * the animation's length, and a Ref tells whether the object is still alive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "game/Common/UI/SpineUiEffect.h"
#include "platform/engine/GameObject.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonDataAsset.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/SkeletonJson.h"
#include "tests/support/World.h"

namespace {

// A UI skeleton with a half-second one-shot "zap" and a looping "glow", as effect templates hold.
class SpineUiEffectTest : public ::testing::Test {
protected:
    SpineUiEffectTest() {
        // One bone and bare durations are enough, since the tests look at when an animation ends
        // and not at how it moves.
        const nlohmann::json doc = {
            {"bones", {{{"name", "root"}}}},
            {"animations", {{"zap", {{"duration", 0.5}}}, {"glow", {{"duration", 1}}}}},
        };
        auto data = skeleton::SkeletonJson::ReadSkeletonData(doc, "effect");
        // The asset store owns the asset; asset_ merely points to it and is good for as long as
        // the world lives.
        asset_ = static_cast<skeleton::SkeletonDataAsset*>(
            world.rt().Assets().Add("Test/Effect", std::make_unique<skeleton::SkeletonDataAsset>(data)));
    }

    // Fields set before the object wakes, as a template's are.
    skeleton::SkeletonGraphic* Make(const char* animation, bool loop, bool effect, bool destroy = true) {
        auto* go = engine::GameObject::Create("Effect");
        go->SetActive(false);
        auto* graphic = go->AddComponent<skeleton::SkeletonGraphic>();
        graphic->skeletonDataAsset = asset_;
        graphic->startingAnimation = animation;
        graphic->startingLoop = loop;
        // The destroy argument matters only together with effect, since a plain skeleton has no
        // such setting.
        if (effect) go->AddComponent<game::SpineUiEffect>()->destroyOnCompletion = destroy;
        go->SetActive(true);
        return graphic;
    }

    test::World world;
    skeleton::SkeletonDataAsset* asset_ = nullptr;
};

TEST_F(SpineUiEffectTest, AOneShotEffectRemovesItselfWhenItsAnimationEnds) {
    engine::Ref<skeleton::SkeletonGraphic> effect = Make("zap", false, true);
    // 0.4 s is short of the 0.5 s animation and the next wait brings it to 0.6 s, so the end falls
    // between the two checks.
    world.RunFor(0.4f);
    ASSERT_TRUE(effect);
    world.RunFor(0.2f);
    EXPECT_FALSE(effect);
}

TEST_F(SpineUiEffectTest, LoopingKeptAndPlainOneShotsHoldTheirLastPose) {
    engine::Ref<skeleton::SkeletonGraphic> looping = Make("glow", true, true);
    // Without destroyOnCompletion the animation still ends, and the object stays.
    engine::Ref<skeleton::SkeletonGraphic> kept = Make("zap", false, true, false);
    // A one-shot outside an effect (a puzzle's character) keeps playing its last frame.
    engine::Ref<skeleton::SkeletonGraphic> held = Make("zap", false, false);
    int ended = 0;
    auto endSub = kept->GetAnimationState()->End.Subscribe([&](skeleton::TrackEntry&) { ++ended; });
    // Two seconds is two rounds of "glow" and four times the length of "zap".
    world.RunFor(2.f);
    ASSERT_TRUE(looping);
    ASSERT_TRUE(kept);
    ASSERT_TRUE(held);
    EXPECT_NE(looping->GetAnimationState()->GetCurrent(0), nullptr);
    EXPECT_EQ(ended, 1);
    // The kept effect ends its entry and leaves the track empty, while the plain one-shot below
    // keeps a completed entry on it.
    EXPECT_EQ(kept->GetAnimationState()->GetCurrent(0), nullptr);
    ASSERT_NE(held->GetAnimationState()->GetCurrent(0), nullptr);
    EXPECT_TRUE(held->GetAnimationState()->GetCurrent(0)->IsComplete());
}

}  // namespace
