/*
 * Pins down the life of a single tween: start, update, loops, completion and kill, and what its
 * handle answers afterwards. Most tests drive one float through the fixture and log callbacks as
 * words, so both the value and the exact order of events can be compared after each step. The
 * world owns the running tweens, and a handle may be dropped or outlive its tween. The log is
 * often cleared in mid-test, so that it holds only what follows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Objects.h"
#include "platform/engine/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "tests/support/World.h"

namespace {

using tween::Ease;
using tween::LoopType;
using tween::Tween;

// A float driven by tweens, and a log of the callbacks they ran.
struct TweenTest : ::testing::Test {
    test::World w;
    float v = 0;
    std::vector<std::string> calls;

    // The tween works on the shared v and reads its start from there when it starts, so a test
    // sets v first. Two of these running together would write the same float.
    Tween Make(float end, float duration) {
        return tween::To([this] { return v; }, [this](float x) { v = x; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Hooks all five callbacks, which makes the log show order as well as number. The callbacks
    // capture the fixture, not the handle.
    Tween Logged(Tween t) {
        return t.OnStart([this] { calls.push_back("start"); })
            .OnUpdate([this] { calls.push_back("update"); })
            .OnStepComplete([this] { calls.push_back("step"); })
            .OnComplete([this] { calls.push_back("complete"); })
            .OnKill([this] { calls.push_back("kill"); });
    }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), what));
    }
};

// In the last frame the order is update, step, complete, kill. The extra step afterwards must
// leave the log at eight entries, and the handle still reports completion although the tween is
// dead.
TEST_F(TweenTest, RunsToItsEndThenDies) {
    Tween t = Logged(Make(1, 1));
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(v, 0) << "nothing moves before the frame loop runs";
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.f};
    for (float e : expected) {
        EXPECT_FALSE(t.IsComplete());
        w.Step(0.25f);
        EXPECT_FLOAT_EQ(v, e);
    }
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "update", "update", "step",
                                               "complete", "kill"}));
    w.Step(0.25f);
    EXPECT_EQ(calls.size(), 8u);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

// OutBack overshoots the end and comes back, so the value approaches 0.1 from beyond. The
// comparison is exact on purpose.
TEST_F(TweenTest, EndValueIsExactAfterManyUnevenFrames) {
    v = 0.7f;  // 0.7 + (0.1 - 0.7) misses 0.1 by a rounding step
    Tween t = Make(0.1f, 1).SetEase(Ease::OutBack);
    w.RunFor(1.5f, 1.f / 60.f);
    EXPECT_EQ(v, 0.1f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStartsAfterItsDelay) {
    Tween t = Logged(Make(10, 1)).SetDelay(0.5f);
    w.Step(0.25f);
    v = 6;  // moved by someone else during the delay
    EXPECT_TRUE(calls.empty());
    w.Step(0.25f);  // the delay is over: the tween starts at zero progress
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update"}));
    EXPECT_FLOAT_EQ(v, 6);
    w.Step(0.5f);
    // The start was read as 6 after the delay, so halfway to 10 is 8. A start read at creation
    // would give 5.
    EXPECT_FLOAT_EQ(v, 8);
    // Elapsed leaves out the delay: 1 s has passed in all, half of it waiting.
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
    EXPECT_FLOAT_EQ(t.Delay(), 0.5f);
}

struct LoopCase {
    int loops;
    LoopType type;
    std::vector<float> values;  // after each step of 0.5 s of a 1 s tween from 0 to 1
    // Loop ends reported within the listed steps.
    int stepCompletes;
    // False for an endless tween, which must then still be active.
    bool completes;
};

// With Restart, a step landing on a loop's end shows the start of the next loop, so the value is 0
// there and 1 only after the last loop. With Yoyo the end of one loop is where the next begins, so
// nothing jumps, and three loops end at 1.
TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    const LoopCase cases[] = {
        {3, LoopType::Restart, {0.5f, 0, 0.5f, 0, 0.5f, 1}, 3, true},
        {3, LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1}, 3, true},
        {-1, LoopType::Restart, {0.5f, 0, 0.5f, 0, 0.5f, 0, 0.5f, 0}, 4, false},
        {-1, LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0}, 4, false},
    };
    for (const auto& c : cases) {
        v = 0;
        calls.clear();
        Tween t = Logged(Make(1, 1)).SetLoops(c.loops, c.type);
        for (size_t i = 0; i < c.values.size(); ++i) {
            w.Step(0.5f);
            EXPECT_FLOAT_EQ(v, c.values[i]) << c.loops << " " << tween::ToString(c.type) << " step " << i;
        }
        EXPECT_EQ(Count("step"), c.stepCompletes) << c.loops << " " << tween::ToString(c.type);
        EXPECT_EQ(Count("complete"), c.completes ? 1 : 0);
        EXPECT_EQ(t.IsActive(), !c.completes);
        // Endless cases would otherwise go on writing v during the next case.
        t.Kill();
    }
}

TEST_F(TweenTest, EndlessLoopRunsOnAndCountsItsLoops) {
    Tween t = Make(1, 0.5f).SetLoops(-1);
    w.RunFor(100.f, 0.25f);
    EXPECT_TRUE(t.IsActive());
    // 100 s divided into loops of 0.5 s.
    EXPECT_EQ(t.CompletedLoops(), 200);
    // By default the duration covers all loops; passing false asks for one loop.
    EXPECT_EQ(t.Duration(), std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(t.Duration(false), 0.5f);
    // One frame may cross several loops; each still reports its end.
    calls.clear();
    t.OnStepComplete([this] { calls.push_back("step"); });
    // From a loop boundary, 1.6 s crosses the ends at 0.5, 1 and 1.5, then goes 0.1 s into the
    // next loop: 0.1 / 0.5 = 0.2.
    w.Step(1.6f);
    EXPECT_EQ(Count("step"), 3);
    EXPECT_FLOAT_EQ(v, 0.2f);
}

// The time scale reaches only the game-time tween. At scale 0 it stands still, and at scale 2 a
// step of 0.25 s moves it by 0.5, while the real-time tween gains 0.25 in every step.
TEST_F(TweenTest, RealTimeTweensRunWhileTheGameIsPaused) {
    float game = 0, real = 0;
    tween::To([&] { return game; }, [&](float x) { game = x; }, 1.f, 1.f).SetEase(Ease::Linear);
    tween::To([&] { return real; }, [&](float x) { real = x; }, 1.f, 1.f)
        .SetEase(Ease::Linear)
        .SetUpdate(tween::UpdateType::RealTime);
    engine::Time::SetTimeScale(0);
    w.Step(0.25f);
    w.Step(0.25f);
    EXPECT_EQ(game, 0);
    EXPECT_FLOAT_EQ(real, 0.5f);
    engine::Time::SetTimeScale(2);
    w.Step(0.25f);
    EXPECT_FLOAT_EQ(game, 0.5f);
    EXPECT_FLOAT_EQ(real, 0.75f);
}

TEST_F(TweenTest, LinkedTweenDiesWithItsObjectWithoutCompleting) {
    auto* go = engine::GameObject::Create("Widget");
    auto* other = engine::GameObject::Create("Other");
    Tween deferred = Logged(Make(1, 1)).SetLink(go);
    float u = 0;
    Tween immediate =
        tween::To([&] { return u; }, [&](float x) { u = x; }, 1.f, 1.f).SetLink(other->transform());
    immediate.OnComplete([&] { calls.push_back("other complete"); });
    // Both tweens get going first, so that the log can be cleared of the start and the values
    // compared from 0.25 on.
    w.Step(0.25f);
    calls.clear();
    const float vBefore = v, uBefore = u;

    engine::Destroy(go);  // at the end of this frame
    engine::DestroyImmediate(other);
    // The object destroyed at once stops its tween before this step, so u does not move. The other
    // tween still runs once more.
    w.Step(0.25f);
    EXPECT_FALSE(immediate.IsActive());
    EXPECT_EQ(u, uBefore);
    w.Step(0.25f);
    EXPECT_FALSE(deferred.IsActive());
    EXPECT_FALSE(deferred.IsComplete());
    w.RunFor(2.f, 0.25f);
    // Only the update of the frame whose end destroyed the object: no completion and no kill
    // callback, since they may belong to the dead object.
    EXPECT_EQ(calls, std::vector<std::string>{"update"});
    EXPECT_GT(v, vBefore);  // it ran in the frame whose end destroyed the object
    EXPECT_LT(v, 1);
}

TEST_F(TweenTest, KillLeavesTheValueAndSkipsCompletion) {
    Tween t = Logged(Make(1, 1));
    w.Step(0.5f);
    calls.clear();
    t.Kill();
    EXPECT_EQ(calls, std::vector<std::string>{"kill"});
    EXPECT_FALSE(t.IsActive());
    w.Step(0.5f);
    EXPECT_FLOAT_EQ(v, 0.5f);

    // This tween has never been stepped. Completing it still starts it first, so "start" and
    // "update" appear before the end events.
    Tween c = Logged(Make(3, 1));
    calls.clear();
    c.Kill(true);  // completes first
    EXPECT_FLOAT_EQ(v, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "step", "complete", "kill"}));
}

// The tween is in the first of two loops. With callbacks, the remaining loop ends are reported one
// by one, hence two "step" entries; without them only "complete" and "kill" remain. The final
// value is the same.
TEST_F(TweenTest, CompleteWithAndWithoutCallbacks) {
    for (bool withCallbacks : {true, false}) {
        v = 0;
        calls.clear();
        Tween t = Logged(Make(2, 1)).SetLoops(2);
        w.Step(0.25f);
        calls.clear();
        t.Complete(withCallbacks);
        EXPECT_FLOAT_EQ(v, 2) << withCallbacks;
        EXPECT_TRUE(t.IsComplete());
        EXPECT_FALSE(t.IsActive());
        if (withCallbacks)
            EXPECT_EQ(calls, (std::vector<std::string>{"step", "update", "step", "complete", "kill"}));
        else
            EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
    }
}

TEST_F(TweenTest, KillAllCountsLiveTopLevelTweens) {
    auto* go = engine::GameObject::Create("Box");
    // The handle is dropped, and the tween runs on without it.
    Make(1, 1);
    Make(1, 1).SetDelay(5);  // still waiting: counts
    tween::DOMove(go->transform(), {1, 1, 0}, 1);
    Tween dead = Make(1, 1);
    dead.Kill();
    float a = 0, b = 0;
    auto seq = tween::NewSequence();
    seq.Append(tween::To([&] { return a; }, [&](float x) { a = x; }, 1.f, 1.f))
        .Append(tween::To([&] { return b; }, [&](float x) { b = x; }, 1.f, 1.f));
    w.Step(0.1f);
    // The plain tween, the delayed one, the move and the sequence make four. The two nested tweens
    // are counted through their sequence, and the killed one not at all.
    EXPECT_EQ(tween::ActiveCount(), 4);
    EXPECT_EQ(tween::KillAll(), 4);
    EXPECT_EQ(tween::KillAll(), 0);
    EXPECT_FALSE(seq.IsActive());

    Tween x = Logged(Make(5, 1));
    float y = 0;
    tween::To([&] { return y; }, [&](float z) { y = z; }, 7.f, 1.f);
    // Passing true completes the tweens before they die, so both values jump to their ends without
    // a single step.
    EXPECT_EQ(tween::KillAll(true), 2);
    EXPECT_EQ(v, 5);
    EXPECT_EQ(y, 7);
    EXPECT_EQ(Count("complete"), 1);
}

// The transform shortcuts register their transform as the target, while a plain tween needs
// SetTarget. Any address will do as a key, here that of a local int. Only B's move is left at the
// end.
TEST_F(TweenTest, KillByTarget) {
    auto* a = engine::GameObject::Create("A");
    auto* b = engine::GameObject::Create("B");
    tween::DOMove(a->transform(), {5, 0, 0}, 1);
    tween::DOScale(a->transform(), 2.f, 1);
    tween::DOMove(b->transform(), {5, 0, 0}, 1);
    int key = 0;
    Make(1, 1).SetTarget(&key);
    EXPECT_TRUE(tween::IsTweening(a->transform()));
    EXPECT_EQ(tween::Kill(a->transform()), 2);
    EXPECT_FALSE(tween::IsTweening(a->transform()));
    EXPECT_EQ(tween::Kill(&key, true), 1);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(tween::ActiveCount(), 1);
}

TEST_F(TweenTest, HandleStaysSafeAfterDeath) {
    Tween t = Logged(Make(1, 1));
    w.Step(0.5f);
    t.Kill();
    calls.clear();
    // None of these calls may bring the dead tween back, move v or add a callback. The step that
    // follows would reveal any of it.
    t.Complete();
    t.Restart();
    t.Play();
    t.Goto(0.9f);
    t.Kill(true);
    t.SetEase(Ease::InQuad).SetLoops(3).OnComplete([this] { calls.push_back("late"); });
    w.Step(0.5f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);  // the last state

    // A default handle has no tween behind it and answers with neutral values, such as a duration
    // of 0.
    Tween empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty.IsActive());
    empty.Kill();
    empty.Complete();
    EXPECT_EQ(empty.Duration(), 0);
}

TEST(TweenHandleTest, OutlivesItsRuntime) {
    Tween t;
    bool ran = false;
    {
        test::World w;
        // Declared after the world and so destroyed before it. The runtime therefore must not call
        // the setter while it goes away. The flag for the kill callback lives outside the block
        // and can be checked afterwards.
        float v = 0;
        t = tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.f, 1.f).OnKill([&ran] { ran = true; });
        w.Step(0.5f);
    }
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(ran) << "no callback runs while the runtime goes away";
    t.Kill();
    t.Complete();
    t.Restart();
}

// Uses TEST and not the fixture, because the fixture would create a world and with it a runtime.
TEST(TweenHandleTest, WithoutRuntimeGivesEmptyHandles) {
    float v = 0;
    Tween t = tween::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f);
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_EQ(tween::KillAll(), 0);
}

TEST_F(TweenTest, FromAndRelative) {
    v = 5;
    // From swaps the roles: v jumps to 1 and travels to the value it had, so halfway is 3.
    Make(1, 1).From();  // from 1 to the current 5
    w.Step(0.5f);
    EXPECT_FLOAT_EQ(v, 3);
    w.Step(0.5f);
    EXPECT_FLOAT_EQ(v, 5);

    Make(2, 1).SetRelative();  // from 5 to 7
    w.Step(1);
    EXPECT_FLOAT_EQ(v, 7);

    // The relative form takes the offset as the starting point, 7 - 4 = 3. A quarter of the way
    // back to 7 is 4.
    Make(-4, 1).From(true);  // from 7 - 4 to 7
    w.Step(0.25f);
    EXPECT_FLOAT_EQ(v, 4);
}

// The start value 1 is not reported; the callback first runs on the first step.
TEST_F(TweenTest, ValueTweenDrivesACallbackOnly) {
    std::vector<float> seen;
    tween::Value(1.f, 4.f, 1.f, [&](float x) { seen.push_back(x); }).SetEase(Ease::Linear);
    w.RunFor(1.f, 0.5f);
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 4.f}));
}

TEST_F(TweenTest, PausePlayRestartGoto) {
    // With auto-kill off the tween outlives its completion, which Restart below depends on.
    Tween t = Logged(Make(1, 1)).SetAutoKill(false);
    w.Step(0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    w.Step(0.25f);
    EXPECT_FLOAT_EQ(v, 0.25f);
    t.Play();
    w.Step(0.25f);
    EXPECT_FLOAT_EQ(v, 0.5f);

    // Goto leaves the tween paused unless its second argument is true. From 0.2 a step of 0.8 then
    // lands on the end.
    t.Goto(0.9f);
    EXPECT_FLOAT_EQ(v, 0.9f);
    EXPECT_FALSE(t.IsPlaying());
    t.Goto(0.2f, true);
    EXPECT_FLOAT_EQ(v, 0.2f);
    w.Step(0.8f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive()) << "auto-kill is off";
    EXPECT_EQ(Count("complete"), 1);

    t.Restart();
    EXPECT_FLOAT_EQ(v, 0) << "restart puts the value back at once";
    EXPECT_FALSE(t.IsComplete());
    w.RunFor(1.f, 0.25f);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_EQ(Count("complete"), 2);
    // OnStart belongs to the first start only; a restart does not repeat it, though completion is
    // reported again.
    EXPECT_EQ(Count("start"), 1);
}

// The new tween is created in the middle of a step and must not receive that step's time.
// Otherwise u would already be at its middle or end in the frame that created it.
TEST_F(TweenTest, TweenMadeInACallbackMovesFromTheNextFrame) {
    float u = 0;
    Tween second;
    Make(1, 0.5f).OnComplete([&] {
        second = tween::To([&] { return u; }, [&](float x) { u = x; }, 1.f, 1.f).SetEase(Ease::Linear);
    });
    w.Step(0.5f);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(u, 0);
    w.Step(0.25f);
    EXPECT_FLOAT_EQ(u, 0.25f);
}

// The callbacks act on the very tween that is being stepped. The request is carried out within the
// same world step, once, so the tween has ended by the time the second step returns.
TEST_F(TweenTest, ControlFromItsOwnCallbackTakesEffectAfterTheStep) {
    Tween t = Logged(Make(1, 1));
    t.OnUpdate([&] {
        calls.push_back("update");
        if (v >= 0.5f) t.Complete();
    });
    w.Step(0.25f);
    w.Step(0.25f);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Count("complete"), 1);

    v = 0;
    Tween r = Make(1, 1).SetAutoKill(false);
    int restarts = 0;
    r.OnComplete([&] {
        // Restarts only after the first completion, or the tween would run for ever. Two runs of 1
        // s fill the 2 s below, and the counter reaches 2.
        if (restarts++ == 0) r.Restart();
    });
    w.RunFor(2.f, 0.25f);
    EXPECT_EQ(restarts, 2);
    EXPECT_FLOAT_EQ(v, 1);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    Make(1, 0.5f).OnComplete([] { throw std::runtime_error("boom"); });
    float u = 0;
    // Made after the throwing tween and due in the same frame, so it finishes only if the
    // exception does not break off the update.
    tween::To([&] { return u; }, [&](float x) { u = x; }, 1.f, 0.5f).SetEase(Ease::Linear);
    w.Step(0.5f);
    EXPECT_FLOAT_EQ(u, 1);
    EXPECT_TRUE(w.HasLogContaining("boom"));
    EXPECT_EQ(tween::ActiveCount(), 0);
}

// Without length, endless loops would never get anywhere, so the loop count is ignored and the
// tween completes once, even on a step of zero seconds.
TEST_F(TweenTest, ZeroDurationJumpsToTheEndOnItsFirstStep) {
    Tween t = Logged(Make(3, 0)).SetLoops(-1);
    w.Step(0);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(Count("complete"), 1);
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
