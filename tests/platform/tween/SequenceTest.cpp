/*
 * Builds tween sequences over plain floats and transforms, advances a test world by hand and
 * checks the values written and the callbacks fired. Linear tweens read and write fixture fields
 * through captured references, and marked callbacks append their name and the current frame number
 * to one shared log. The frame number rises just before the world advances, so a mark names the
 * step that fired it, while time run through the world directly leaves the number unchanged. A
 * sequence has to be filled before its first step, because later additions are refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Objects.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "tests/support/World.h"

namespace {

using tween::Ease;
using tween::Sequence;
using tween::Tween;

// Named floats driven by linear tweens, and a log of what fired in which frame.
struct SequenceTest : ::testing::Test {
    test::World w;
    float a = 0, b = 0, c = 0;
    // Counts calls of Step only; World::RunFor advances time without raising it.
    int frame = 0;
    std::vector<std::string> fired;

    // Captures x by reference, so the float must outlive the tween. Linear easing makes values
    // easy to work out: 0.25 s into a 1 s tween from 0 to 1 gives 0.25.
    Tween Lin(float& x, float end, float duration) {
        return tween::To([&x] { return x; }, [&x](float y) { x = y; }, end, duration).SetEase(Ease::Linear);
    }
    // The name is copied, but the frame is read when the callback fires, not when it is made. A
    // mark "half" that fires in the second step therefore logs "half@2".
    tween::TweenApi<Sequence>::Callback Mark(const std::string& name) {
        return [this, name] { fired.push_back(name + "@" + std::to_string(frame)); };
    }
    // Raises the frame before the world moves, so callbacks of the first step log 1 and not 0.
    void Step(float dt) {
        ++frame;
        w.Step(dt);
    }
};

// With steps of 0.25 s the playhead reaches 0.5 in frame 2 and 1 in frame 4. The callback at 0 has
// to wait for the first step. The loop runs two steps past the end to show that nothing fires
// again.
TEST_F(SequenceTest, CallbacksFireOnceWhenThePlayheadReachesThem) {
    Sequence s = tween::NewSequence();
    s.InsertCallback(0, Mark("zero"))
        .Append(Lin(a, 1, 1))
        .InsertCallback(0.5f, Mark("half"))
        .AppendCallback(Mark("end"))
        .OnComplete(Mark("complete"));
    // Callbacks have no length, so only the 1 s tween counts.
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    for (int i = 0; i < 6; ++i) Step(0.25f);
    EXPECT_EQ(fired, (std::vector<std::string>{"zero@1", "half@2", "end@4", "complete@4"}));
    EXPECT_FALSE(s.IsActive());
}

// A single step crosses the whole timeline, and order goes by start time, not end time. The tween
// and "zero" both start at 0 and the tween was added first, so "a done" comes before "zero" even
// though the tween ends at 1.
TEST_F(SequenceTest, OneBigStepFiresEverythingOnceInStartOrder) {
    Sequence s = tween::NewSequence();
    s.Append(Lin(a, 1, 1).OnComplete(Mark("a done")))
        .InsertCallback(0.5f, Mark("half"))
        .InsertCallback(0.f, Mark("zero"))
        .AppendCallback(Mark("end"));
    Step(5);
    EXPECT_EQ(fired, (std::vector<std::string>{"a done@1", "zero@1", "half@1", "end@1"}));
    EXPECT_FLOAT_EQ(a, 1);
}

TEST_F(SequenceTest, AppendJoinAndIntervalsLayOutTheTimeline) {
    Sequence s = tween::NewSequence();
    // Join starts b together with a, not after it. The spans are a 0 to 1, b 0 to 0.5, the
    // interval 1 to 1.5 and c 1.5 to 2.5.
    s.Append(Lin(a, 1, 1)).Join(Lin(b, 1, 0.5f)).AppendInterval(0.5f).Append(Lin(c, 1, 1));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Step(0.5f);  // t = 0.5
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_EQ(c, 0);
    Step(1);  // t = 1.5: the interval is over, c starts
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(c, 0);
    Step(0.5f);  // t = 2
    EXPECT_FLOAT_EQ(c, 0.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, InsertPrependAndNestedSequences) {
    Sequence inner = tween::NewSequence();
    inner.AppendInterval(0.25f).Append(Lin(b, 1, 1)).AppendCallback(Mark("inner end"));
    Sequence outer = tween::NewSequence();
    // The prepended interval shifts what is already there by 0.5, so inner moves from 1 to 1.5.
    // The callback is inserted afterwards and stays at 3, which stretches the outer sequence past
    // inner's end at 2.75.
    outer.Append(Lin(a, 1, 1)).Insert(1, inner).PrependInterval(0.5f).InsertCallback(3, Mark("outer 3"));
    // a: [0.5, 1.5]; inner: [1.5, 2.75], b inside it: [1.75, 2.75]; a callback at 3.
    EXPECT_FLOAT_EQ(outer.Duration(), 3);
    EXPECT_TRUE(inner.IsNested());
    Step(1);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Step(1.25f);  // t = 2.25
    EXPECT_FLOAT_EQ(b, 0.5f);
    Step(0.5f);  // t = 2.75
    // The callback appended to inner sits at 1.25 on its own timeline, which is 1.5 + 1.25 = 2.75
    // on the outer one, reached by the third step.
    EXPECT_EQ(fired, std::vector<std::string>{"inner end@3"});
    Step(0.25f);
    EXPECT_EQ(fired.back(), "outer 3@4");
    EXPECT_FALSE(inner.IsActive()) << "nested tweens die with their sequence";
}

TEST_F(SequenceTest, NestedDelayAndLoopsCountInTheSpan) {
    Sequence s = tween::NewSequence();
    // The delay is spent once and not per loop: 0.5 + 2 * 0.5 = 1.5 s for a, so b runs from 1.5 to
    // 2.5.
    s.Append(Lin(a, 1, 0.5f).SetDelay(0.5f).SetLoops(2)).Append(Lin(b, 1, 1));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Step(0.25f);
    EXPECT_EQ(a, 0);
    Step(0.5f);  // t = 0.75: 0.25 s into a's first loop
    EXPECT_FLOAT_EQ(a, 0.5f);
    Step(0.5f);  // t = 1.25: 0.25 s into its second
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0);
    Step(0.75f);  // t = 2
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

// The ease applies to the position on the whole 2 s timeline. After 1 s the progress is 0.5,
// squared 0.25, so the playhead stands at 0.5: a is halfway, and the callback placed at 0.5 fires
// now and not after 0.5 s of real stepping.
TEST_F(SequenceTest, SequenceEaseBendsItsTimeline) {
    Sequence s = tween::NewSequence();
    s.Append(Lin(a, 1, 1)).Append(Lin(b, 1, 1)).InsertCallback(0.5f, Mark("half")).SetEase(Ease::InQuad);
    Step(1);  // halfway in time, a quarter of the way along the timeline
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(fired, std::vector<std::string>{"half@1"});
    Step(1);
    EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(SequenceTest, LaterTweenOfAPropertyStartsWhereTheEarlierEnded) {
    auto* go = engine::GameObject::Create("Bill");
    auto* t = go->transform();
    Sequence s = tween::NewSequence();
    // Both tweens are made while the scale is still 1. The second must read its start only when
    // its turn comes: from 2 to 0 it gives 1 at t = 1.5, while a start of 1 read too early would
    // give 0.5.
    s.Append(tween::DOScale(t, 2.f, 1).SetEase(Ease::Linear))
        .Append(tween::DOScale(t, 0.f, 1).SetEase(Ease::Linear));
    Step(0.5f);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.5f);
    Step(1);  // t = 1.5: halfway from 2 to 0
    EXPECT_FLOAT_EQ(t->localScale().x, 1);
    Step(1);
    EXPECT_EQ(t->localScale(), engine::Vector3(0, 0, 0));
}

TEST_F(SequenceTest, RestartLoopsJumpBackAndFireCallbacksEveryLoop) {
    Sequence s = tween::NewSequence();
    s.AppendCallback(Mark("show"))
        .AppendInterval(0.5f)
        .Append(Lin(a, 1, 1))
        .AppendCallback(Mark("hide"))
        .SetLoops(-1)
        .OnStepComplete(Mark("loop"));
    Step(0.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    // One frame closes a loop and opens the next, so "hide", "loop" and the next "show" carry the
    // same frame number, in that order.
    Step(0.5f);  // t = 1.5: the loop ends and the next begins at once
    EXPECT_EQ(a, 0) << "the nested tween jumps back to its start, not when the next loop reaches it";
    EXPECT_EQ(fired, (std::vector<std::string>{"show@1", "hide@3", "loop@3", "show@3"}));
    // Three more seconds are two more loops of 1.5 s. That ends the third loop and opens the
    // fourth, hence four shows but three hides.
    for (int i = 0; i < 6; ++i) Step(0.5f);
    // rfind with position 0 can match only at the front, so it tests the prefix and ignores the
    // frame number after the name.
    const auto shows =
        std::count_if(fired.begin(), fired.end(), [](auto& f) { return f.rfind("show", 0) == 0; });
    const auto hides =
        std::count_if(fired.begin(), fired.end(), [](auto& f) { return f.rfind("hide", 0) == 0; });
    EXPECT_EQ(shows, 4);
    EXPECT_EQ(hides, 3);
    EXPECT_TRUE(s.IsActive());
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
    Sequence s = tween::NewSequence();
    // One pass lasts 2 s and the second runs back, so time t after the turn lies at 4 - t on the
    // timeline: 2.5 maps to 1.5 and 3.5 to 0.5. The whole ends at 4 s with both floats at their
    // start values.
    s.Append(Lin(a, 1, 1)).Append(Lin(b, 1, 1)).SetLoops(2, tween::LoopType::Yoyo);
    Step(1.5f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Step(1);  // t = 2.5: on the way back, 0.5 s from the end
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(a, 1);
    Step(1);  // t = 3.5: b is back at its start, a halfway back
    EXPECT_EQ(b, 0);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Step(0.5f);
    EXPECT_EQ(a, 0);
    EXPECT_TRUE(s.IsComplete());
}

TEST_F(SequenceTest, NestedTweenCallbacksFireOncePerRun) {
    int starts = 0, completes = 0;
    Sequence s = tween::NewSequence();
    // The interval keeps the sequence running for 0.5 s after the nested tween has ended. A tween
    // that reported its start or end again in those frames would push a counter above 1.
    s.Append(Lin(a, 1, 0.5f).OnStart([&] { ++starts; }).OnComplete([&] {
         ++completes;
     })).AppendInterval(0.5f);
    w.RunFor(2, 0.1f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
}

// The link sits on the outer sequence only, and the nested one must die with it. The timeline puts
// "done" at 2 s, and the steps before the effect is destroyed add up to 1.75 s, so an empty log
// proves that the sequence was cut off and did not finish.
TEST_F(SequenceTest, LinkedSequenceDiesWithItsObjectAndItsNestedTweensStop) {
    auto* effect = engine::GameObject::Create("Effect");
    auto* bill = engine::GameObject::Create("Bill", effect->transform());
    Sequence master = tween::NewSequence().SetLink(effect).SetUpdate(true);
    Sequence billSeq = tween::NewSequence();
    billSeq.Append(tween::DOMove(bill->transform(), {100, 0, 0}, 1).SetEase(Ease::Linear))
        .AppendCallback([bill] { engine::Destroy(bill); })
        .Append(tween::DOScale(bill->transform(), 2.f, 1));  // its object is gone by then
    master.Insert(0, billSeq).AppendCallback(Mark("done")).OnComplete(Mark("complete"));
    Step(0.5f);
    EXPECT_FLOAT_EQ(bill->transform()->position().x, 50);
    Step(0.75f);  // the bill destroys itself at t = 1
    // The scale tween is due in this step although its object has gone. The outer sequence must
    // carry on regardless.
    Step(0.5f);
    EXPECT_TRUE(master.IsActive());
    engine::Destroy(effect);
    // Destroy takes effect at the end of a frame, so the first step may still advance the sequence
    // and the second one finds the object gone. Together they reach 1.95 s at most, still short of
    // "done".
    Step(0.1f);
    Step(0.1f);
    EXPECT_FALSE(master.IsActive());
    EXPECT_FALSE(billSeq.IsActive());
    w.RunFor(2, 0.25f);
    EXPECT_TRUE(fired.empty());
}

// The flag governs only the callbacks inside the sequence. The values jump to their ends and the
// sequence's own OnComplete fires either way.
TEST_F(SequenceTest, CompleteRunsInnerCallbacksOnlyWhenAsked) {
    for (bool withCallbacks : {true, false}) {
        fired.clear();
        // The first pass leaves a at 1, and a tween from 1 to 1 would show nothing.
        a = 0;
        Sequence s = tween::NewSequence();
        s.Append(Lin(a, 1, 1).OnComplete(Mark("a")))
            .InsertCallback(0.5f, Mark("half"))
            .OnComplete(Mark("complete"));
        Step(0.25f);
        s.Complete(withCallbacks);
        EXPECT_FLOAT_EQ(a, 1);
        // The frame number keeps rising over both passes, so the expected names are built from it.
        // The nested tween starts at 0 and so reports before the callback at 0.5.
        if (withCallbacks)
            EXPECT_EQ(fired,
                      (std::vector<std::string>{"a@" + std::to_string(frame), "half@" + std::to_string(frame),
                                                "complete@" + std::to_string(frame)}));
        else
            EXPECT_EQ(fired, std::vector<std::string>{"complete@" + std::to_string(frame)});
    }
}

TEST_F(SequenceTest, RefusesChangesOnceStartedAndTweensAlreadyInUse) {
    Tween running = Lin(b, 1, 1);
    Step(0.25f);
    Sequence s = tween::NewSequence();
    s.Append(running);  // already started on its own: refused
    EXPECT_FALSE(running.IsNested());
    Tween t = Lin(a, 1, 1);
    s.Append(t);
    Sequence other = tween::NewSequence();
    other.Append(t);  // already nested: refused
    // A refused tween adds no length.
    EXPECT_FLOAT_EQ(other.Duration(), 0);
    s.Append(s);  // itself: refused
    // This first step starts s and closes it to further changes.
    Step(0.25f);
    s.Append(Lin(c, 1, 1)).AppendCallback(Mark("late"));  // started: refused, c plays on its own
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    t.Kill();  // nested tweens are controlled through their sequence
    EXPECT_TRUE(t.IsActive());
    // Two seconds are enough for c to finish by itself, while "late" belongs to no timeline and
    // never fires.
    w.RunFor(2, 0.25f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_TRUE(fired.empty());
}

// A sequence without length completes on its first step, even one of zero seconds. A lone callback
// at 1.2 gives its sequence a length of 1.2 s.
TEST_F(SequenceTest, EmptyAndCallbackOnlySequencesComplete) {
    Sequence callbacks = tween::NewSequence();
    callbacks.AppendCallback(Mark("x")).AppendCallback(Mark("y")).OnComplete(Mark("complete"));
    Sequence timed = tween::NewSequence();
    timed.InsertCallback(1.2f, Mark("sound")).OnComplete(Mark("timed complete"));
    Step(0.f);
    EXPECT_EQ(fired, (std::vector<std::string>{"x@1", "y@1", "complete@1"}));
    w.RunFor(1.25f, 0.1f);
    // The name still ends in 1 because RunFor does not raise the frame number.
    EXPECT_EQ(std::count(fired.begin(), fired.end(), std::string("sound@1")), 1);
    EXPECT_FALSE(timed.IsActive());
}

}  // namespace
