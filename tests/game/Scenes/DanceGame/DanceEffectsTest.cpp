// The duel's tap bursts and flying bills: their timing on real time, and that landed bills and
// finished bursts are kept and serve later taps instead of new copies.
#include <gtest/gtest.h>

#include "game/Scenes/DanceGame/UI/DanceRewardEffectWidget.h"
#include "game/Scenes/DanceGame/UI/TapEffectManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/game/Scenes/DanceGame/DanceSceneWorld.h"

namespace {

class DanceEffectsTest : public gametest::DanceSceneWorld {
protected:
    int ActiveBills(game::DanceRewardEffectWidget& w) {
        int n = 0;
        for (engine::Transform* c : w.transform()->Children())
            if (c->gameObject()->activeSelf()) ++n;
        return n;
    }
};

TEST_F(DanceEffectsTest, HueShiftWrapsAndLeavesGreysAlone) {
    struct Case {
        engine::Color in;
        float shift;
        engine::Color out;
    } cases[] = {
        {{1, 1, 1, 1}, 0.1f, {1, 1, 1, 1}},  // no saturation: stays white
        {{0.5f, 0.5f, 0.5f, 0.3f}, -0.1f, {0.5f, 0.5f, 0.5f, 0.3f}},
        {{1, 0, 0, 0.5f}, -0.1f, {1, 0, 0.6f, 0.5f}},  // hue 0 - 0.1 wraps to 0.9; alpha kept
        {{1, 0, 0, 1}, 1.f / 3, {0, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        const engine::Color got = game::TapEffectManager::ShiftHue(c.in, c.shift);
        EXPECT_NEAR(got.r, c.out.r, 1e-4f);
        EXPECT_NEAR(got.g, c.out.g, 1e-4f);
        EXPECT_NEAR(got.b, c.out.b, 1e-4f);
        EXPECT_FLOAT_EQ(got.a, c.out.a);
    }
}

TEST_F(DanceEffectsTest, BurstsEndAfterTheirLifetimeAndServeLaterTaps) {
    Enter(DanceLevels()[0]);
    game::TapEffectManager& bursts = Scene()->GetDanceGameUi()->tapEffectManager;
    for (int i = 0; i < 5; ++i) ASSERT_NE(bursts.CreateEffect({100.f + 10 * i, 200}), nullptr);
    EXPECT_EQ(bursts.ShownCount(), 5);
    world.RunFor(0.7f);  // the game stands still here: the lifetime is real time
    EXPECT_EQ(bursts.ShownCount(), 5);
    world.RunFor(0.1f);
    EXPECT_EQ(bursts.ShownCount(), 0);
    const int kept = bursts.PooledCount();
    EXPECT_EQ(kept, 5);
    skeleton::SkeletonGraphic* again = bursts.CreateEffect({300, 400});
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(again->transform()->position().x, 300);
    EXPECT_EQ(bursts.PooledCount(), kept);
    EXPECT_EQ(bursts.ShownCount(), 1);
    ExpectNoErrors();
}

TEST_F(DanceEffectsTest, BillsLeaveWaveByWaveLandOnTheKnobCompleteOnceAndAreKept) {
    Enter(DanceLevels()[0]);
    game::DanceRewardEffectWidget& bills = *Scene()->GetDanceGameUi()->danceRewardParticlesEnemy;
    const engine::Vector3 from{200, 300, 0}, to{900, 1700, 0};
    int completed = 0;
    bills.CreateEffect(from, to, 3, 1, 1.5f, [&] { ++completed; });
    EXPECT_EQ(bills.FlyingCount(), 3);
    world.Step();
    EXPECT_EQ(ActiveBills(bills), 1);
    world.RunFor(0.12f);
    EXPECT_EQ(ActiveBills(bills), 2);
    world.RunFor(0.12f);
    EXPECT_EQ(ActiveBills(bills), 3);
    EXPECT_EQ(completed, 0);
    world.RunFor(1.2f);  // the last bill leaves at 0.24 s and flies at most 0.9 s
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(bills.FlyingCount(), 0);
    EXPECT_EQ(ActiveBills(bills), 0);
    const int kept = bills.PooledCount();
    EXPECT_EQ(kept, 3);
    // The copies follow the hidden prototypes under the widget; each ended on the knob.
    const auto& children = bills.transform()->Children();
    ASSERT_EQ(children.size(), bills.particlePrototypes.size() + 3);
    for (size_t i = bills.particlePrototypes.size(); i < children.size(); ++i) {
        EXPECT_FLOAT_EQ(children[i]->position().x, to.x);
        EXPECT_FLOAT_EQ(children[i]->position().y, to.y);
    }
    bills.CreateEffect(from, to, 1, 3, 1);
    EXPECT_EQ(bills.PooledCount(), kept);
    world.RunFor(1.f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(bills.FlyingCount(), 0);
    ExpectNoErrors();
}

}  // namespace
