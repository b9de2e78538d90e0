/*
 * Drives directors over small probe timelines and compares what the mixers logged, which events
 * were raised, and the time and state left behind. Play builds a graph, evaluating the graph moves
 * and processes it, and Stop tears it down and puts the time back to initialTime. TakeLines
 * empties the log as it reads it, so each check covers only what happened since the last take. The
 * jump tests replace one graph with another, once from inside the old graph's own evaluation.
 */
#include <gtest/gtest.h>

#include "platform/engine/Objects.h"
#include "platform/engine/Time.h"
#include "platform/timeline/GroupTrack.h"
#include "tests/platform/timeline/TimelineFixture.h"

using namespace timeline;
using namespace timeline_test;
using Lines = std::vector<std::string>;

namespace {

// Looser than exact because the frame steps are floats: ten steps of 0.1f do not add up to exactly
// 1.
constexpr double TIME_TOLERANCE = 1e-6;

// Collects the director's events next to the mixer log of the base fixture, so that a test can
// compare both.
class DirectorTest : public TimelineTest {
protected:
    // Probe tracks A (a clip over 0-1) and B, a muted track C, and D inside a group.
    TimelineAsset* FourTracks() {
        // The order of creation matters: the expected log lines list the tracks as A, B, D. The
        // muted C has a clip at time 0, so it would show up in the lines if muting failed.
        TimelineAsset* t = NewTimeline();
        AddClip(t->CreateTrack<ProbeTrack>("A"), 0, 1, "a1");
        AddClip(t->CreateTrack<ProbeTrack>("B"), 1, 1, "b1");
        auto* muted = t->CreateTrack<ProbeTrack>("C");
        AddClip(muted, 0, 4, "c1");
        muted->muted = true;
        auto* group = t->CreateTrack<GroupTrack>("Group");
        AddClip(t->CreateTrack<ProbeTrack>("D", group), 0, 2, "d1");
        return t;
    }
    // Call this before Play, or the first "played" is missed. The director's events all go into
    // the one list, in the order they are raised.
    void Record(PlayableDirector* d) {
        subs.push_back(d->played.Subscribe([this](PlayableDirector&) { events.push_back("played"); }));
        subs.push_back(d->paused.Subscribe([this](PlayableDirector&) { events.push_back("paused"); }));
        subs.push_back(d->stopped.Subscribe([this](PlayableDirector&) { events.push_back("stopped"); }));
    }
    Lines events;
    // Held by the fixture so that the subscriptions last as long as the test.
    std::vector<engine::Subscription> subs;
};

TEST_F(DirectorTest, StopTellsEveryMixerTheGraphStoppedThenDestroysIt) {
    PlayableDirector* d = NewDirector(FourTracks());
    d->initialTime = 0.25;
    Record(d);
    d->Play();
    // At 0.5 the playhead is inside a1 (0-1) and d1 (0-2) but before b1 (1-2), which is why only
    // those two are entered, and only they are left on Stop.
    d->SetTime(0.5);
    d->playableGraph().Evaluate(0);
    EXPECT_EQ(Log().TakeLines(), (Lines{"mixer A 0-1", "mixer B 1-2", "mixer D 0-2", "start A", "start B",
                                        "start D", "enter a1", "enter d1"}));

    // Each track's active clip is left before that track's stop line, and nothing is destroyed
    // until every mixer has been told of the stop.
    d->Stop();
    EXPECT_EQ(Log().TakeLines(), (Lines{"leave a1", "stop A", "stop B", "leave d1", "stop D", "destroy A",
                                        "destroy B", "destroy D"}));
    EXPECT_FALSE(d->playableGraph().IsValid());
    EXPECT_EQ(d->playableGraph().GetRootPlayableCount(), 0);
    EXPECT_EQ(d->state(), PlayState::Paused);
    // Stop rewinds to initialTime, not to 0 and not to the 0.5 where the playhead stood.
    EXPECT_DOUBLE_EQ(d->time(), 0.25);
    d->Stop();  // nothing left to stop
    EXPECT_EQ(events, (Lines{"played", "stopped"}));
    EXPECT_TRUE(Log().TakeLines().empty());
}

TEST_F(DirectorTest, RebuildGraphStopsTheOldGraphAndKeepsTimeAndPlayState) {
    TimelineAsset* t = FourTracks();
    PlayableDirector* d = NewDirector(t);
    d->Play();
    d->SetTime(0.5);
    // Drops the lines of the first build, so that the front line below belongs to the rebuild.
    Log().TakeLines();
    AddClip(t->CreateTrack<ProbeTrack>("E"), 0, 3, "e1");
    d->RebuildGraph();
    const Lines lines = Log().TakeLines();
    // There is no "leave a1" before it: no frame was evaluated since Play, so no clip had been
    // entered.
    EXPECT_EQ(lines.front(), "stop A");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "mixer E 0-3"), lines.end());
    // Nothing follows the last start, so the rebuild itself enters no clip; that waits for the
    // next evaluation.
    EXPECT_EQ(lines.back(), "start E");
    EXPECT_EQ(d->state(), PlayState::Playing);
    EXPECT_DOUBLE_EQ(d->time(), 0.5);
    EXPECT_EQ(d->playableGraph().GetOutputCount(), 4);  // A, B, D, E: the muted C has no output
}

TEST_F(DirectorTest, PlayPauseResumeAndStopRaiseTheirEventsOnChangesOnly) {
    PlayableDirector* d = NewDirector(FourTracks());
    Record(d);
    d->Play();
    // The repeated Play and the repeated Pause change no state and must add nothing to the list. A
    // Resume that does change the state is reported as "played".
    d->Play();
    d->Pause();
    d->Pause();
    EXPECT_EQ(d->state(), PlayState::Paused);
    EXPECT_TRUE(d->playableGraph().IsValid());  // a pause keeps the graph
    d->Resume();
    EXPECT_EQ(d->state(), PlayState::Playing);
    d->Stop();
    d->Resume();  // no graph: plays afresh
    EXPECT_EQ(events, (Lines{"played", "paused", "played", "stopped", "played"}));
}

TEST_F(DirectorTest, EvaluatingByZeroProcessesTheFrameWithoutAdvancing) {
    PlayableDirector* d = NewDirector(FourTracks());
    d->Evaluate();  // builds the graph: a still frame at the current time
    const auto& still = Log().Last("A");
    EXPECT_EQ(still.type, EvaluationType::Evaluate);
    EXPECT_DOUBLE_EQ(still.time, 0);

    d->Play();
    d->playableGraph().Evaluate(0.5);
    // The first call moves the time to 0.5; the second processes the same spot again with a delta
    // of 0. Both count as playback because the director is playing, unlike the still frame above.
    d->playableGraph().Evaluate(0);
    const auto& frame = Log().Last("A");
    EXPECT_EQ(frame.type, EvaluationType::Playback);
    EXPECT_DOUBLE_EQ(frame.time, 0.5);
    EXPECT_DOUBLE_EQ(frame.deltaTime, 0);
    EXPECT_FLOAT_EQ(frame.weights[0], 1.f);
    EXPECT_DOUBLE_EQ(d->time(), 0.5);

    d->Pause();
    d->playableGraph().Evaluate(0.25);  // paused: processed where it stands
    EXPECT_DOUBLE_EQ(Log().Last("A").time, 0.5);
    EXPECT_DOUBLE_EQ(Log().Last("A").deltaTime, 0);
    EXPECT_DOUBLE_EQ(d->time(), 0.5);
}

// One update mode at one time scale, with the time reached and the number of frames the probe
// track processed.
struct ModeCase {
    DirectorUpdateMode mode;
    float timeScale;
    double time;  // after ten frames of 0.1 s
    size_t frames;
};

TEST_F(DirectorTest, UpdateModesAdvanceByScaledTimeRealTimeOrNothing) {
    const ModeCase cases[] = {
        {DirectorUpdateMode::GameTime, 1.f, 1.0, 10},
        {DirectorUpdateMode::GameTime, 0.f, 0.0, 10},  // still processed every frame
        {DirectorUpdateMode::GameTime, 0.5f, 0.5, 10},
        {DirectorUpdateMode::UnscaledGameTime, 0.f, 1.0, 10},
        {DirectorUpdateMode::Manual, 1.f, 0.0, 0},
    };
    for (const ModeCase& c : cases) {
        TimelineAsset* t = NewTimeline(ToString(c.mode) + std::to_string(c.timeScale));
        // The index taken from the case's address gives the names T0 to T4. The log is not cleared
        // between cases, so a name of its own lets each case count only its own frames.
        const std::string track = "T" + std::to_string(&c - cases);
        // Ten seconds long, so no case reaches the end within the one second that is run.
        AddClip(t->CreateTrack<ProbeTrack>(track), 0, 10, "x");
        PlayableDirector* d = NewDirector(t, c.mode);
        d->Play();
        engine::Time::SetTimeScale(c.timeScale);
        world.RunFor(1.0f, 0.1f);
        EXPECT_NEAR(d->time(), c.time, TIME_TOLERANCE) << ToString(c.mode) << " at scale " << c.timeScale;
        size_t frames = 0;
        // Exactly ten frames for ten updates also shows that Play processes no frame of its own,
        // and Manual confirms it with zero.
        for (auto& f : Log().frames) frames += f.track == track ? 1 : 0;
        EXPECT_EQ(frames, c.frames) << ToString(c.mode) << " at scale " << c.timeScale;
        // Stops this director so it does not run along in the next case. The time scale is global
        // and has to go back to 1 for the same reason.
        d->Stop();
        engine::Time::SetTimeScale(1.f);
    }
}

// What one wrap mode must leave behind after running past the end of a 2 s timeline.
struct WrapCase {
    DirectorWrapMode wrap;
    double time;
    PlayState state;
    Lines events;
    bool graphValid;
};

TEST_F(DirectorTest, AtTheEndHoldKeepsPlayingWhileNoneEvaluatesTheLastFrameAndStops) {
    const WrapCase cases[] = {
        {DirectorWrapMode::Hold, 2.0, PlayState::Playing, {"played"}, true},
        {DirectorWrapMode::None, 0.25, PlayState::Paused, {"played", "stopped"}, false},
    };
    for (const WrapCase& c : cases) {
        // Events and frames are shared by both cases. This also drops the "stopped" raised by the
        // Stop that closes the Hold case.
        events.clear();
        Log().frames.clear();
        TimelineAsset* t = NewTimeline(ToString(c.wrap));
        AddClip(t->CreateTrack<ProbeTrack>("P"), 1, 1, "x");  // ends with the timeline
        PlayableDirector* d = NewDirector(t, DirectorUpdateMode::GameTime);
        d->wrapMode = c.wrap;
        // Starting at 0.25 tells the two results apart: Hold stays at the end, 2.0, while None
        // stops there and falls back to 0.25. The end is 1.75 s away, well within the 3 s run.
        d->initialTime = 0.25;
        Record(d);
        d->Play();
        world.RunFor(3.0f, 0.1f);
        EXPECT_NEAR(d->time(), c.time, TIME_TOLERANCE) << ToString(c.wrap);
        EXPECT_EQ(d->state(), c.state) << ToString(c.wrap);
        EXPECT_EQ(events, c.events) << ToString(c.wrap);
        EXPECT_EQ(d->playableGraph().IsValid(), c.graphValid) << ToString(c.wrap);
        // Either way the end itself was evaluated: the clip that ends there has let go.
        EXPECT_DOUBLE_EQ(Log().Last("P").time, 2.0) << ToString(c.wrap);
        EXPECT_FLOAT_EQ(Log().Last("P").weights[0], 0.f) << ToString(c.wrap);
        d->Stop();
    }
}

TEST_F(DirectorTest, BindingsSetAtRunTimeReachTheRunningGraphAndWinOverTheDesignersOnes) {
    TimelineAsset* t = NewTimeline();
    auto* track = t->CreateTrack<ProbeTrack>("Probe");
    AddClip(track, 0, 5, "x");
    auto* designed = engine::GameObject::Create("Designed");
    auto* other = engine::GameObject::Create("Other");
    auto* doomed = engine::GameObject::Create("Doomed");
    PlayableDirector* d = NewDirector(t);
    // The designer's binding names its track by string, while the run-time calls below take the
    // track itself.
    d->bindings.push_back({"Probe", designed});
    d->Play();
    d->playableGraph().Evaluate(0);
    EXPECT_EQ(Log().Last("Probe").target, designed);
    EXPECT_EQ(d->GetGenericBinding(track), designed);

    // No rebuild follows: the running graph must pick up the new target at its next evaluation.
    d->SetGenericBinding(track, other);
    EXPECT_EQ(d->GetGenericBinding(track), other);
    d->playableGraph().Evaluate(0);
    EXPECT_EQ(Log().Last("Probe").target, other);

    // A rebuild must not bring the designer's object back over the one set at run time.
    d->RebuildGraph();
    d->playableGraph().Evaluate(0);
    EXPECT_EQ(Log().Last("Probe").target, other);

    d->SetGenericBinding(track, nullptr);  // unbound, though the designer named an object
    d->playableGraph().Evaluate(0);
    EXPECT_EQ(Log().Last("Probe").target, nullptr);
    EXPECT_EQ(d->GetGenericBinding(track), nullptr);

    // A destroyed object reads as null. It does not fall back to the designer's object either,
    // because the run-time binding still stands.
    d->SetGenericBinding(track, doomed);
    engine::DestroyImmediate(doomed);
    d->playableGraph().Evaluate(0);
    EXPECT_EQ(Log().Last("Probe").target, nullptr);
    EXPECT_EQ(d->GetGenericBinding(track), nullptr);
}

// Starts each test inside the intro: SetUp plays and evaluates once, so a phase is already current
// when a jump begins.
class JumpTest : public DirectorTest {
protected:
    // Phases intro 0-1, success 1-2, fail 2-3, and a probe track beside them.
    void SetUp() override {
        TimelineAsset* t = NewTimeline();
        auto* phases = t->CreateTrack<PhaseTrack>("Phases");
        AddPhase(phases, 0, 1, "intro");
        AddPhase(phases, 1, 1, "success");
        AddPhase(phases, 2, 1, "fail");
        AddClip(t->CreateTrack<ProbeTrack>("Probe"), 0, 3, "p");
        director = NewDirector(t);
        director->Play();
        director->playableGraph().Evaluate(0);
    }
    // Stop, set the time, play, evaluate, then evaluate the graph by 0: the game's skeleton-safe jump.
    void JumpTo(double time) {
        // The order matters: Stop puts the time back to initialTime, so a time set before it would
        // be lost.
        director->Stop();
        director->SetTime(time);
        director->Play();
        director->Evaluate();
        director->playableGraph().Evaluate(0);
    }
    // Keeps the lines that start with one of the four words and drops the rest, such as mixer,
    // enter, leave and destroy lines. Searching backward from position 0 can match only at the
    // very start of a line.
    static Lines PhaseLines(const Lines& all) {
        Lines out;
        for (auto& l : all)
            if (l.rfind("begin", 0) == 0 || l.rfind("end", 0) == 0 || l.rfind("stop", 0) == 0 ||
                l.rfind("start", 0) == 0)
                out.push_back(l);
        return out;
    }
    PlayableDirector* director = nullptr;
};

TEST_F(JumpTest, AJumpEndsTheCurrentPhaseThroughTheGraphStopAndTheNewGraphBeginsAtTheTarget) {
    EXPECT_EQ(PhaseLines(Log().TakeLines()), (Lines{"start Probe", "begin intro"}));
    JumpTo(0.0);  // back to the start of the phase that is current
    EXPECT_EQ(PhaseLines(Log().TakeLines()),
              (Lines{"end intro (graph stop)", "stop Probe", "start Probe", "begin intro"}));
}

TEST_F(JumpTest, AJumpFromInsideAPhaseEndFinishesTheOldGraphAfterTheNewOneBegan) {
    Log().TakeLines();
    // JumpTo evaluates and so can reach this hook again from inside itself; the flag limits the
    // test to one jump.
    bool jumped = false;
    PhaseHooks::Get().onLine = [&](const std::string& line) {
        if (line == "end intro" && !jumped) {
            jumped = true;
            JumpTo(2.0);
        }
    };
    // The hook replaces the graph while this call is still running on it. That is why "stop Probe"
    // of the old graph comes last, after the new graph has begun "fail", and why "success" never
    // begins although the step reached 1.0.
    director->playableGraph().Evaluate(1.0);  // the intro's weight drops to 0
    EXPECT_TRUE(jumped);
    // The old graph processes nothing more once stopped, and its phase was already ended, so its
    // stop ends nothing twice.
    EXPECT_EQ(PhaseLines(Log().TakeLines()), (Lines{"end intro", "start Probe", "begin fail", "stop Probe"}));
    EXPECT_DOUBLE_EQ(director->time(), 2.0);
    // Moves from 2.0 to 3.0, the end of "fail", which shows that the new graph plays on normally
    // after the nested jump.
    director->playableGraph().Evaluate(1.0);
    EXPECT_EQ(PhaseLines(Log().TakeLines()), (Lines{"end fail"}));
    // The hook refers to this test's locals, so it has to be cleared before they go away.
    PhaseHooks::Get().onLine = nullptr;
}

}  // namespace
