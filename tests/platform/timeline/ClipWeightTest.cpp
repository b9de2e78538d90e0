#include <gtest/gtest.h>

#include "tests/platform/timeline/TimelineFixture.h"

using namespace timeline;
using namespace timeline_test;

namespace {

struct EdgeCase {
    double time;
    float weight;
    double localTime;
};

constexpr float WEIGHT_TOLERANCE = 1e-5f;
constexpr double TIME_TOLERANCE = 1e-9;

class ClipWeightTest : public TimelineTest {
protected:
    // One probe clip from 1 to 3 with 0.5 s eases and 0.25 s clip-in, evaluated at each case's time
    // in order, as a playhead moving forward would see it.
    void RunCases(const std::vector<EdgeCase>& cases) {
        for (const EdgeCase& c : cases) {
            director->SetTime(c.time);
            director->playableGraph().Evaluate(0);
            const auto& f = Log().Last("Probe");
            ASSERT_EQ(f.weights.size(), 1u);
            EXPECT_NEAR(f.weights[0], c.weight, WEIGHT_TOLERANCE) << "at " << c.time;
            EXPECT_NEAR(f.localTimes[0], c.localTime, TIME_TOLERANCE) << "at " << c.time;
        }
    }
    void Make(double easeIn, double easeOut, double clipIn) {
        TimelineAsset* t = NewTimeline();
        auto* track = t->CreateTrack<ProbeTrack>("Probe");
        clip = AddClip(track, 1.0, 2.0, "A");
        clip->easeInDuration = easeIn;
        clip->easeOutDuration = easeOut;
        clip->clipIn = clipIn;
        AddClip(t->CreateTrack<ProbeTrack>("Length"), 5.0, 1.0, "later");  // a timeline longer than the clip
        director = NewDirector(t);
        director->Play();
    }

    TimelineClip* clip = nullptr;
    PlayableDirector* director = nullptr;
};

TEST_F(ClipWeightTest, EasesShapeTheWeightAtBothEndsAndLocalTimeCountsFromClipIn) {
    Make(0.5, 0.5, 0.25);
    RunCases({
        {0.5, 0.f, 0.25},          // never entered: the clip-in
        {0.999, 0.f, 0.25},        //
        {1.0, 0.f, 0.25},          // inside, at the foot of the ease in
        {1.125, 0.15625f, 0.375},  // smooth step at a quarter
        {1.25, 0.5f, 0.5},         // half way up
        {1.5, 1.f, 0.75},          // top of the ease in
        {2.0, 1.f, 1.25},          //
        {2.5, 1.f, 1.75},          // ease out begins
        {2.75, 0.5f, 2.0},         // half way down
        {2.875, 0.15625f, 2.125},  //
        {3.0, 0.f, 2.25},          // the end is outside: held at the clip's end
        {4.0, 0.f, 2.25},          //
    });
}

TEST_F(ClipWeightTest, WithoutEasesTheWeightIsOneFromStartToJustBeforeTheEnd) {
    Make(0, 0, 0);
    RunCases({
        {0.999999, 0.f, 0.0},
        {1.0, 1.f, 0.0},
        {2.999999, 1.f, 1.999999},
        {3.0, 0.f, 2.0},
    });
}

TEST_F(ClipWeightTest, LeavingBackwardKeepsTheLastLocalTime) {
    Make(0, 0, 0.5);
    RunCases({
        {2.0, 1.f, 1.5},
        {0.5, 0.f, 1.5},  // left backward: held where it was
        {1.25, 1.f, 0.75},
        {3.5, 0.f, 2.5},  // left forward, even far past: the end
    });
}

TEST_F(ClipWeightTest, DesignerCurvesReplaceTheSmoothStep) {
    Make(0.5, 0.5, 0);
    clip->mixInCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    clip->mixOutCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    director->RebuildGraph();
    RunCases({
        {1.125, 0.25f, 0.125},
        {2.625, 0.75f, 1.625},
    });
}

TEST_F(ClipWeightTest, OverlappingClipsEachHaveTheirOwnWeightInTrackOrder) {
    TimelineAsset* t = NewTimeline();
    auto* track = t->CreateTrack<ProbeTrack>("Probe");
    AddClip(track, 0, 2, "first");
    TimelineClip* second = AddClip(track, 1, 2, "second");
    second->easeInDuration = 1;
    PlayableDirector* d = NewDirector(t);
    d->Play();
    d->SetTime(1.5);
    d->Evaluate();
    const auto& f = Log().Last("Probe");
    EXPECT_EQ(f.tags, (std::vector<std::string>{"first", "second"}));
    EXPECT_NEAR(f.weights[0], 1.f, WEIGHT_TOLERANCE);
    EXPECT_NEAR(f.weights[1], 0.5f, WEIGHT_TOLERANCE);
    EXPECT_NEAR(f.localTimes[0], 1.5, TIME_TOLERANCE);
    EXPECT_NEAR(f.localTimes[1], 0.5, TIME_TOLERANCE);
}

TEST_F(ClipWeightTest, ClipBehavioursHearThePlayheadEnterAndLeave) {
    TimelineAsset* t = NewTimeline();
    auto* track = t->CreateTrack<ProbeTrack>("Probe");
    AddClip(track, 0.5, 0.5, "A");
    AddClip(track, 2.0, 0.5, "B");
    PlayableDirector* d = NewDirector(t);
    d->Play();
    Log().TakeLines();
    d->playableGraph().Evaluate(0.6);  // into A
    d->playableGraph().Evaluate(0.6);  // out of A
    d->playableGraph().Evaluate(2.0);  // over B at once: never entered
    EXPECT_EQ(Log().TakeLines(), (std::vector<std::string>{"enter A", "leave A"}));
}

}  // namespace
