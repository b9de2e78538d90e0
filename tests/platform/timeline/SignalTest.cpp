/*
 * Checks when the markers on a timeline fire and which object's receivers hear them. A test places
 * markers, starts a director, steps its graph or sets its time, and then compares what the
 * recording receiver heard. Stepping passes over markers and fires them, while setting the time
 * jumps and fires nothing by itself. Heard empties the record as it reads it, so the checks in a
 * test build on one another in order.
 */
#include <gtest/gtest.h>

#include "platform/timeline/SignalTrack.h"
#include "tests/platform/timeline/TimelineFixture.h"

using namespace timeline;
using namespace timeline_test;
using Lines = std::vector<std::string>;

namespace {

class SignalTest : public TimelineTest {
protected:
    // A signal track bound to "Receiver" with markers at 0.5, 1 and 1.5, and a probe clip that
    // makes the timeline 4 s long.
    void SetUp() override {
        timeline = NewTimeline();
        signals = timeline->CreateTrack<SignalTrack>("Signals");
        AddClip(timeline->CreateTrack<ProbeTrack>("Probe"), 0, 4, "p");
        receiver = engine::GameObject::Create("Receiver")->AddComponent<RecordingReceiver>();
    }
    // Appends in call order without sorting, so a test can place markers out of time order.
    void Mark(double time, const std::string& name, bool retroactive = false, bool emitOnce = false) {
        signals->markers.push_back({time, name, retroactive, emitOnce});
    }
    // Binds the receiver before playing, so that it is in place for the first frame.
    PlayableDirector* Start(DirectorUpdateMode mode = DirectorUpdateMode::Manual) {
        director = NewDirector(timeline, mode);
        director->SetGenericBinding(signals, receiver);
        director->Play();
        return director;
    }
    Lines Heard() {
        auto out = std::move(receiver->heard);
        // A moved-from vector has no guaranteed content, so it is cleared explicitly.
        receiver->heard.clear();
        return out;
    }
    PlayableGraph& Graph() { return director->playableGraph(); }

    TimelineAsset* timeline = nullptr;
    SignalTrack* signals = nullptr;
    RecordingReceiver* receiver = nullptr;
    PlayableDirector* director = nullptr;
};

TEST_F(SignalTest, ALargeStepFiresEverySignalItPassesOnceInTimeOrder) {
    Mark(1.5, "c");
    Mark(0.5, "a");
    Mark(1.0, "b");
    Start();
    Graph().Evaluate(2.0);
    EXPECT_EQ(Heard(), (Lines{"a@0.5 Signals", "b@1 Signals", "c@1.5 Signals"}));
    // Neither standing still at 2 nor moving on to 3 may repeat a signal that was already passed.
    Graph().Evaluate(0);
    Graph().Evaluate(1.0);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(SignalTest, ASignalFiresOnTheFrameThatReachesItAndNotAgainAtTheSameTime) {
    Mark(0, "zero");
    Mark(1.0, "one");
    Start();
    // A step of zero length is enough to fire a marker that lies exactly at the current time.
    Graph().Evaluate(0);
    EXPECT_EQ(Heard(), (Lines{"zero@0 Signals"}));
    Graph().Evaluate(0.5);
    Graph().Evaluate(0.5);  // lands on 1 exactly
    Graph().Evaluate(0);
    Graph().Evaluate(0.25);
    EXPECT_EQ(Heard(), (Lines{"one@1 Signals"}));
}

struct JumpCase {
    const char* what;
    bool retroactive;
    Lines heard;  // after jumping from 0 to 2 and playing on
};

TEST_F(SignalTest, AJumpOverASignalSkipsItUnlessItIsRetroactive) {
    const JumpCase cases[] = {
        {"plain", false, {"late@2.5 Signals"}},
        {"retroactive", true, {"jumped@1 Signals", "late@2.5 Signals"}},
    };
    for (const JumpCase& c : cases) {
        signals->markers.clear();
        Mark(1.0, "jumped", c.retroactive);
        Mark(2.5, "late");
        Start();
        // Stops short of the marker at 1, so the jump to 2 is what passes it. The next step runs
        // from 2 to 3 and meets "late" at 2.5.
        Graph().Evaluate(0.5);
        director->SetTime(2.0);
        EXPECT_TRUE(Heard().empty()) << c.what;  // the jump itself fires nothing
        Graph().Evaluate(1.0);
        EXPECT_EQ(Heard(), c.heard) << c.what;
        director->Stop();
    }
}

TEST_F(SignalTest, RetroactiveSignalsBehindTheStartFireWithTheFirstPlaybackFrame) {
    Mark(0.5, "missed");
    Mark(1.0, "caught", true);
    // Start is not used here because the time has to be set before Play.
    director = NewDirector(timeline);
    director->SetGenericBinding(signals, receiver);
    director->SetTime(2.0);
    director->Play();
    director->Evaluate();  // a still frame fires nothing
    EXPECT_TRUE(Heard().empty());
    // The first playback frame delivers "caught", although it does not move the time. "missed"
    // lies behind the start as well but is not retroactive, so it stays silent.
    Graph().Evaluate(0);
    EXPECT_EQ(Heard(), (Lines{"caught@1 Signals"}));
}

TEST_F(SignalTest, AJumpBackArmsSignalsAgainExceptThoseEmittedOnce) {
    Mark(1.0, "again");
    Mark(1.5, "once", false, true);
    Start();
    Graph().Evaluate(2.0);
    EXPECT_EQ(Heard(), (Lines{"again@1 Signals", "once@1.5 Signals"}));
    director->SetTime(0.5);
    // Runs from 0.5 to 2.5 and passes both markers again, but "once" has already been emitted in
    // this graph.
    Graph().Evaluate(2.0);
    EXPECT_EQ(Heard(), (Lines{"again@1 Signals"}));
    // A new graph starts with every signal armed.
    director->Stop();
    director->Play();
    Graph().Evaluate(2.0);
    EXPECT_EQ(Heard(), (Lines{"again@1 Signals", "once@1.5 Signals"}));
}

TEST_F(SignalTest, TimelineSignalsGoToTheDirectorsObjectAndTrackSignalsToTheBoundObject) {
    timeline->markers.push_back({0.75, "global", false, false});
    Mark(0.5, "local");
    auto* probe = timeline->FindTrack("Probe");
    probe->markers.push_back({1.0, "probe", false, false});
    auto* muted = timeline->CreateTrack<SignalTrack>("Muted");
    muted->markers.push_back({0.25, "silent", false, false});
    muted->muted = true;
    auto* unbound = timeline->CreateTrack<SignalTrack>("Unbound");
    unbound->markers.push_back({0.25, "nobody", false, false});
    Start();
    // Added after Play: receivers need not exist when the graph is built.
    auto* onDirector = director->gameObject()->AddComponent<RecordingReceiver>();
    auto* onProbeTarget = engine::GameObject::Create("ProbeTarget")->AddComponent<RecordingReceiver>();
    director->SetGenericBinding(probe, onProbeTarget);  // a component: its object's receivers hear
    // The step passes all five markers. "silent" is muted, and "nobody" has no bound object and
    // does not fall back to the director's, so neither is heard by the three receivers.
    Graph().Evaluate(2.0);
    EXPECT_EQ(Heard(), (Lines{"local@0.5 Signals"}));
    EXPECT_EQ(onDirector->heard, (Lines{"global@0.75 (timeline)"}));
    EXPECT_EQ(onProbeTarget->heard, (Lines{"probe@1 Probe"}));
}

TEST_F(SignalTest, AReceiverThatMovesTheTimeEndsThePassOverTheSignals) {
    Mark(0.5, "first");
    Mark(1.0, "skipped");
    Mark(3.0, "after");
    Start();
    receiver->onNotify = [this](const Notification& n) {
        if (n.signal.name == "first") director->SetTime(2.5);
    };
    // Without the jump this step would pass both 0.5 and 1.0. The receiver moves the time to 2.5
    // during the first signal, so "skipped" is dropped, and the next step, from 2.5 to 3.5, fires
    // "after".
    Graph().Evaluate(1.5);
    EXPECT_EQ(Heard(), (Lines{"first@0.5 Signals"}));
    Graph().Evaluate(1.0);
    EXPECT_EQ(Heard(), (Lines{"after@3 Signals"}));
}

TEST_F(SignalTest, GameTimePlaybackFiresSignalsAlongTheWay) {
    Mark(0.5, "a");
    Mark(4.0, "end");
    Start(DirectorUpdateMode::GameTime);
    // Sixteen frames reach the end at 4 s and four more follow; holding there must not repeat the
    // last signal.
    world.RunFor(5.0f, 0.25f);  // the hold at the end reaches the last signal
    EXPECT_EQ(Heard(), (Lines{"a@0.5 Signals", "end@4 Signals"}));
}

}  // namespace
