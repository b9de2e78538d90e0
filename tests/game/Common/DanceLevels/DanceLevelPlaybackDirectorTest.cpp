// The dance phase track numbers stages in clip order, the registry is checked when the scene
// starts, and the director signals phase ends and begins as the timeline is played by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Common/DanceLevels/DanceLevelPlaybackDirector.h"
#include "game/GameTypes.h"
#include "game/Timeline/DanceLevel/DancePhaseAsset.h"
#include "game/Timeline/DanceLevel/DancePhaseTrack.h"
#include "platform/engine/GameObject.h"
#include "platform/timeline/PlayableGraph.h"
#include "platform/timeline/TimelineAsset.h"
#include "tests/support/Throws.h"
#include "tests/support/World.h"

namespace {

using game::DancePhaseDef;
using game::DancePhaseType;
using Type = game::DancePhaseType;

struct ClipSpec {
    double start, duration;
    Type type;
    // The duel and intro clips leave this at -1 and still come out as stages 0 and 1, because the
    // track numbers them itself. The outro keeps whatever is authored here.
    int stageIndex = -1;  // as authored
};

// A test calls Build to set up the timeline, then Make to construct the director on it. Make
// dereferences the receiver and director that Build stored, so the order matters. Events raised
// afterwards are collected as text in events.
class DanceDirectorTest : public ::testing::Test {
protected:
    DanceDirectorTest() { game::RegisterTypes(world.rt().Types()); }

    // A timeline with one dance phase track bound to a receiver, and its director.
    void Build(const std::vector<ClipSpec>& clips) {
        auto* t = static_cast<timeline::TimelineAsset*>(
            world.rt().Assets().Add("Test/Dance", std::make_unique<timeline::TimelineAsset>()));
        auto* track = t->CreateTrack<game::DancePhaseTrack>("Phases");
        for (const auto& c : clips) {
            timeline::TimelineClip* clip = track->CreateClip<game::DancePhaseAsset>();
            clip->start = c.start;
            clip->duration = c.duration;
            auto& data = clip->GetAsset<game::DancePhaseAsset>()->templateData;
            data.phaseType = c.type;
            data.stageIndex = c.stageIndex;
        }
        receiver = engine::GameObject::Create("Receiver")->AddComponent<game::DancePhaseSignalReceiver>();
        director = engine::GameObject::Create("Director")->AddComponent<timeline::PlayableDirector>();
        // The timeline must not start by itself: the tests decide when it runs, through Play,
        // Update, JumpTo and ForceEvaluate.
        director->playOnAwake = false;
        director->SetPlayableAsset(t);
        // The receiver bound to the track is the one Make hands to the dance director, which is
        // how the track's signals reach it.
        director->SetGenericBinding(track, receiver);
    }
    // If the constructor throws, dance stays as it was and nothing is subscribed. Listening starts
    // after construction, so a signal raised while constructing would not be recorded.
    void Make() {
        dance = std::make_unique<game::DanceLevelPlaybackDirector>(*director, *receiver);
        subs.push_back(dance->OnPhaseStarted.Subscribe(
            [this](DancePhaseDef d) { events.push_back("begin " + Text(d)); }));
        subs.push_back(dance->OnPhaseFinished.Subscribe(
            [this](DancePhaseDef d) { events.push_back("end " + Text(d)); }));
    }
    static std::string Text(DancePhaseDef d) {
        return game::ToString(d.phaseType) + " " + std::to_string(d.stageIndex);
    }
    // Returns an empty string when construction succeeds, so a comparison with an expected message
    // fails instead of passing silently.
    std::string MakeError() {
        try {
            Make();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }

    // Two stages and the outro, back to back.
    static std::vector<ClipSpec> TwoStages() {
        // Stage 0 has its intro at 0 to 4 and its duel at 4 to 6; stage 1 has 6 to 10 and 10 to
        // 12; the outro runs from 12 to 15. The times in the tests below are derived from these.
        return {{0, 4, Type::StageIntro},
                {4, 2, Type::StageDuel},
                {6, 4, Type::StageIntro},
                {10, 2, Type::StageDuel},
                {12, 3, Type::OutroWin}};
    }

    // Members are destroyed in reverse order: the subscriptions go before the dance director they
    // listen to, and that goes before the world holding the scene objects it refers to.
    test::World world;
    game::DancePhaseSignalReceiver* receiver = nullptr;
    timeline::PlayableDirector* director = nullptr;
    std::unique_ptr<game::DanceLevelPlaybackDirector> dance;
    std::vector<engine::Subscription> subs;
    std::vector<std::string> events;
};

TEST_F(DanceDirectorTest, RegistryNumbersStagesInClipOrderWhateverTheirOrderOnTheTrack) {
    auto clips = TwoStages();
    // The first clip created is now the duel at 10 and the fourth is the intro at 0. Numbering by
    // creation order would meet a duel first, which is an error; numbering by start time gives the
    // usual two stages.
    std::swap(clips[0], clips[3]);  // authored out of order
    Build(clips);
    Make();
    const auto& reg = dance->PhaseRegistry();
    ASSERT_EQ(dance->GetTotalStageCount(), 2);
    EXPECT_EQ(reg.stages[1].intro.startTime, 6);
    EXPECT_EQ(reg.stages[1].duel.endTime, 12);
    EXPECT_EQ(reg.outro.startTime, 12);
    EXPECT_FLOAT_EQ(dance->GetPhaseDuration({Type::StageIntro, 1}), 4.f);
    EXPECT_FLOAT_EQ(dance->GetPhaseDuration({Type::OutroWin, 7}), 3.f);  // the outro ignores the stage
    // Build leaves this mode alone, so it is the dance director's constructor that takes over the
    // clock.
    EXPECT_TRUE(director->timeUpdateMode == timeline::DirectorUpdateMode::Manual);
    // With two stages the valid indices are 0 and 1, so 2 is the first one past the end.
    ASSERT_TRUE(test::ThrowsWithMessage<std::exception>(
        [&] {
            dance->GetPhaseDuration({Type::StageDuel, 2});
        },
        "Cannot find stage with index: 2"));
}

TEST_F(DanceDirectorTest, BrokenTracksRaiseWhenTheDirectorIsBuilt) {
    struct Case {
        std::vector<ClipSpec> clips;
        std::string error;
    } cases[] = {
        {{{0, 1, Type::StageDuel}, {1, 1, Type::StageIntro}, {2, 1, Type::OutroWin}},
         "StageIntro must be the first stage phase on the level track."},
        {{{0, 1, Type::StageIntro},
          {1, 1, Type::StageIntro},
          {2, 1, Type::StageDuel},
          {3, 1, Type::OutroWin}},
         "Stage with index 0 has no duel phase."},
        {{{0, 1, Type::StageIntro}, {1, 1, Type::StageDuel}}, "Phase registry has no outro phase."},
        {{{0, 1, Type::OutroWin}}, "Phase registry has no stages."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // Every round builds a new timeline, receiver and director and overwrites the fixture's
        // pointers, so Make works on the broken track of this case.
        Build(c.clips);
        EXPECT_EQ(MakeError(), c.error);
    }
}

TEST_F(DanceDirectorTest, TimelineWithoutAPhaseTrackIsRefused) {
    auto* t = static_cast<timeline::TimelineAsset*>(
        world.rt().Assets().Add("Test/Empty", std::make_unique<timeline::TimelineAsset>()));
    receiver = engine::GameObject::Create("Receiver")->AddComponent<game::DancePhaseSignalReceiver>();
    director = engine::GameObject::Create("Director")->AddComponent<timeline::PlayableDirector>();
    director->SetPlayableAsset(t);
    // Searching backwards from position 0 can match at the very start or not at all, so this is a
    // prefix test. The rest of the message is left unchecked.
    EXPECT_EQ(MakeError().rfind("Cannot find a DancePhaseMixerBehavior playable in the playable graph: ", 0),
              0u);
}

TEST_F(DanceDirectorTest, PausedUpdateStandsStillAndForceEvaluateStillSignals) {
    Build(TwoStages());
    Make();
    // Play was not called, so a whole second passes without moving the time.
    dance->Update(1);
    EXPECT_DOUBLE_EQ(director->time(), 0);
    EXPECT_TRUE(events.empty());
    // Evaluates at time 0, which lies inside the first intro (0 to 4), so that phase begins
    // although the timeline is still paused.
    dance->ForceEvaluate();
    EXPECT_EQ(events, std::vector<std::string>{"begin StageIntro 0"});
    EXPECT_EQ(dance->GetCurrentPhase(), DancePhaseDef(Type::StageIntro, 0));
}

TEST_F(DanceDirectorTest, BackToBackClipsEndInOneEvaluationAndBeginInTheNext) {
    Build(TwoStages());
    Make();
    // Places the time at the duel's start, 4. The skipped intro raises no events: after the next
    // update, at 4.5, the duel's begin is the sole entry.
    dance->MoveTo(Type::StageDuel, 0);
    dance->Play();
    dance->Update(0.5f);
    EXPECT_EQ(events, std::vector<std::string>{"begin StageDuel 0"});
    dance->Update(1.6f);  // 6.1: the duel is over, the second intro not yet begun
    EXPECT_EQ(events.back(), "end StageDuel 0");
    EXPECT_EQ(dance->GetCurrentPhase(), DancePhaseDef::empty);
    // At 6.2 the second intro, which has been running since 6, is finally announced. Code that
    // reads the current phase must therefore cope with one evaluation of the empty phase between
    // adjoining clips.
    dance->Update(0.1f);
    EXPECT_EQ(events.back(), "begin StageIntro 1");
}

TEST_F(DanceDirectorTest, JumpFinishesTheRunningPhaseAndStartsAtPhaseStartPlusExtra) {
    Build(TwoStages());
    Make();
    dance->Play();
    dance->Update(0.5f);
    // The target time is the intro's start plus the extra: 6 + 1.5 = 7.5. Both the end of the old
    // phase and the begin of the new one are raised inside this call, with no further Update.
    dance->JumpTo({Type::StageIntro, 1}, 1.5);
    EXPECT_DOUBLE_EQ(director->time(), 7.5);
    EXPECT_EQ(events,
              (std::vector<std::string>{"begin StageIntro 0", "end StageIntro 0", "begin StageIntro 1"}));
}

TEST_F(DanceDirectorTest, OutroAuthoredWithAStageIndexKeepsItInItsPhaseEnd) {
    auto clips = TwoStages();
    clips[4].stageIndex = 5;
    Build(clips);
    Make();
    // The outro is found by its type, so asking with -1 works although the clip carries 5. The
    // event then reports the clip's 5, not the index asked for.
    dance->MoveTo(Type::OutroWin, -1);
    dance->Play();
    dance->Update(0.1f);
    dance->Update(3.f);  // held at the end: the clip's end leaves it
    dance->Update(0.1f);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "begin OutroWin 5");
}

TEST(DancePhaseDefTest, EqualityHashAndText) {
    DancePhaseDef d{Type::StageDuel, 2};
    EXPECT_EQ(d.ToString(), "phaseType: StageDuel, stageIndex: 2");
    // The product is 3970; XOR with the stage index 2 clears one bit of it and gives 3968.
    EXPECT_EQ(d.Hash(), static_cast<size_t>(2 ^ (10 * 397)));
    EXPECT_TRUE(DancePhaseDef::empty.IsEmpty());
    EXPECT_FALSE(d == DancePhaseDef(Type::StageDuel, 1));
}

}  // namespace
