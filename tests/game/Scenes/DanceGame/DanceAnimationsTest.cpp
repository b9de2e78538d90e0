// The player's dance animation switcher, the contestants' dance loop and the camera shake's
// triggers.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "game/Scenes/DanceGame/DanceLevel00.h"
#include "game/Scenes/DanceGame/DanceShakeCameraModifier.h"
#include "platform/animator/Animator.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonDataAsset.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/skeleton/TrackEntry.h"
#include "tests/support/World.h"

namespace {

using game::DanceShakeCameraModifier;
using Shake = DanceShakeCameraModifier::ShakeIntensity;

// Tests three parts of the dance game on a made-up dancer: a skeleton with one bone and four
// animations of one second, built from JSON in the constructor and shared by the dancers a test
// makes. The contestants' loop and the player's controller are judged by the animation current on
// track 0, the camera shake by the animator triggers it sets. A last test hands contestant lists
// to the level's own check and compares the error text. The assets are handed to the world's
// store, and the fixture keeps only plain pointers to them.
class DanceAnimationsTest : public ::testing::Test {
protected:
    DanceAnimationsTest() {
        game::RegisterTypes(world.rt().Types());
        nlohmann::json anims = nlohmann::json::object();
        for (const char* a : {"idle", "a", "b", "c"}) anims[a] = {{"duration", 1}};
        auto data = skeleton::SkeletonJson::ReadSkeletonData(
            {{"bones", {{{"name", "root"}}}}, {"animations", anims}}, "dancer");
        asset = static_cast<skeleton::SkeletonDataAsset*>(
            world.rt().Assets().Add("Test/Dancer", std::make_unique<skeleton::SkeletonDataAsset>(data)));
    }
    skeleton::SkeletonComponent* MakeDancer(const std::string& name) {
        auto* s = engine::GameObject::Create(name)->AddComponent<skeleton::SkeletonComponent>();
        s->skeletonDataAsset = asset;
        // Has to follow the assignment of the asset, since the animation state is built from its
        // data.
        s->Initialize();
        return s;
    }
    skeleton::AnimationReferenceAsset* Ref(const std::string& anim) {
        auto r = std::make_unique<skeleton::AnimationReferenceAsset>();
        r->skeletonDataAsset = asset;
        r->animationName = anim;
        return static_cast<skeleton::AnimationReferenceAsset*>(
            world.rt().Assets().Add("Test/Anim/" + anim, std::move(r)));
    }
    // Gives an empty text when nothing plays on track 0, which no animation here is named.
    static std::string Current(skeleton::SkeletonComponent* s) {
        auto* e = s->GetAnimationState()->GetCurrent(0);
        return e ? e->ToString() : "";
    }

    test::World world;
    skeleton::SkeletonDataAsset* asset = nullptr;
};

TEST_F(DanceAnimationsTest, ContestantWithSeveralAnimationsSwitchesEveryThreeToSixSecondsNeverRepeating) {
    auto* level = engine::GameObject::Create("Level")->AddComponent<game::DanceLevel00>();
    auto* dancer = MakeDancer("Contestant");
    // This animation is not in the contestant's list, so it marks the time before the first
    // switch.
    dancer->GetAnimationState()->SetAnimation(0, "idle", true);
    level->contestantStageConfigArray.push_back(
        game::DanceLevel00::ContestantStageConfig{dancer, nullptr, {Ref("a"), Ref("b"), Ref("c")}});
    auto* single = MakeDancer("Single");
    level->contestantStageConfigArray.push_back(
        game::DanceLevel00::ContestantStageConfig{single, nullptr, {Ref("b")}});

    level->StartContestantAnimations(1);
    EXPECT_EQ(Current(single), "b");  // one animation loops from the start

    level->StartContestantAnimations(0);
    // Just short of the shortest wait of 3 s.
    world.RunFor(2.9f);
    EXPECT_EQ(Current(dancer), "idle");  // kept until the first wait ends
    std::vector<std::string> seen;
    float lastChange = 0, t = 2.9f;
    std::string last = "idle";
    while (t < 40) {
        world.Step(0.05f);
        t += 0.05f;
        if (Current(dancer) != last) {
            EXPECT_NE(Current(dancer), last);
            // The first change has no earlier one to measure from, so the limits apply from the
            // second on. They leave 0.1 s, two steps, on either side of 3 and 6 s.
            if (!seen.empty()) {
                EXPECT_GE(t - lastChange, 2.9f);
                EXPECT_LE(t - lastChange, 6.1f);
            }
            lastChange = t;
            last = Current(dancer);
            seen.push_back(last);
        }
    }
    // With waits of 6 s at most, 40 s hold at least six changes, as 6 times 6 is 36.
    EXPECT_GE(seen.size(), 6u);
    level->StopContestantAnimations();
    const std::string stopped = Current(dancer);
    // Longer than the longest wait, so a loop still running would have switched by now.
    world.RunFor(7);
    EXPECT_EQ(Current(dancer), stopped);
}

TEST_F(DanceAnimationsTest, PlayerSwitchesToTheIntensitysSetOnlyWhileEnabled) {
    game::ZumblerooDanceAnimationController c;
    c.skeleton = MakeDancer("Player");
    // One animation in each set, so the name that plays tells which set was chosen.
    c.animationsIdle = {Ref("idle")};
    c.animationsRegular = {Ref("a")};
    c.animationsIntensive = {Ref("b")};
    c.animationsBrutal = {Ref("c")};
    c.Init();
    c.SetIntensity(game::DanceTapIntensity::Brutal);
    EXPECT_EQ(Current(c.skeleton.Get()), "");  // stored, nothing played while disabled
    // Enabling plays from the set of the intensity stored last, without another SetIntensity call.
    c.SetEnabled(true);
    EXPECT_EQ(Current(c.skeleton.Get()), "c");
    c.SetIntensity(game::DanceTapIntensity::Regular);
    EXPECT_EQ(Current(c.skeleton.Get()), "a");
    c.SetEnabled(false);
    c.SetIntensity(game::DanceTapIntensity::Intensive);
    EXPECT_EQ(Current(c.skeleton.Get()), "a");  // the current animation keeps playing
}

TEST_F(DanceAnimationsTest, ShakeIntensityChangedWhileOffIsLost) {
    auto* go = engine::GameObject::Create("Shaker");
    auto* animator = go->AddComponent<animator::Animator>();
    auto* shake = go->AddComponent<DanceShakeCameraModifier>();
    shake->animator = animator;
    std::vector<std::string> fired;
    // Collects the triggers that are set and resets them, so that an entry belongs to the one call
    // made just before.
    auto fire = [&] {
        for (const char* t : {"None", "ShakeIdle", "ShakeRegular", "ShakeIntensive", "ShakeMayhem"})
            if (animator->IsTriggerSet(t)) {
                fired.push_back(t);
                animator->ResetTrigger(t);
            }
    };
    // Switching on fires the trigger of the stored intensity, which is Idle before one has been
    // set.
    shake->SetShakeEnabled(true);
    fire();
    shake->SetIntensity(Shake::Mayhem);
    fire();
    shake->SetShakeEnabled(false);
    fire();
    shake->SetIntensity(Shake::Idle);  // ignored: the shake is off
    fire();
    shake->SetShakeEnabled(true);
    fire();
    // Five calls leave four triggers: switching off fires None, the change to Idle while off fires
    // nothing, and switching on again fires Mayhem, the intensity held before.
    EXPECT_EQ(fired, (std::vector<std::string>{"ShakeIdle", "ShakeMayhem", "None", "ShakeMayhem"}));
}

TEST_F(DanceAnimationsTest, LevelCheckNamesTheFirstBrokenContestant) {
    using Config = game::DanceLevel00::ContestantStageConfig;
    auto* face =
        static_cast<ui::Sprite*>(world.rt().Assets().Add("Test/Face", std::make_unique<ui::Sprite>()));
    const Config good{MakeDancer("Good"), face, {Ref("a")}};
    struct Case {
        const char* name;
        // An empty optional stands for a contestant slot that was left unfilled.
        std::vector<std::optional<Config>> contestants;
        int timelineStages;
        std::string error;  // empty: valid
    } cases[] = {
        {"valid", {good, good}, 2, ""},
        {"count", {good}, 2, "Contestant stage amount doesn't match to the timeline stage count!"},
        {"hole", {good, std::nullopt}, 2, "Contestant stage 1 is null."},
        {"skeleton",
         {Config{nullptr, face, {Ref("a")}}},
         1,
         "Contestant stage 0 config has no skeleton assigned."},
        {"face",
         {good, Config{good.skeleton, nullptr, {Ref("a")}}},
         2,
         "Contestant stage 1 config has no face icon assigned."},
        {"animations",
         {Config{good.skeleton, face, {}}, std::nullopt},
         2,
         "Contestant stage 0 config has no dance animations."},
    };
    // The last row has two broken contestants, number 0 without animations and number 1 missing.
    // The message expected is the one for number 0, so contestants are checked in order and the
    // first problem ends the check.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* level = engine::GameObject::Create("Level")->AddComponent<game::DanceLevel00>();
        level->contestantStageConfigArray = c.contestants;
        try {
            level->ValidateLevelConfig(c.timelineStages);
            // Reached only when nothing was thrown. For a broken row the expected text is not
            // empty, so a missing exception fails here.
            EXPECT_EQ(c.error, "");
        } catch (const std::exception& e) {
            EXPECT_EQ(e.what(), c.error);
        }
    }
}

}  // namespace
