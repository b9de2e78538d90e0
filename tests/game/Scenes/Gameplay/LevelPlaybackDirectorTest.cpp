// The playback director and the phase controller over a three-stage level: what a move, a jump
// and a frame raise, in order, and the controller's refusals of out-of-order phases.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "game/Scenes/Gameplay/LevelPhaseController.h"
#include "game/Scenes/Gameplay/LevelPlaybackDirector.h"
#include "tests/game/Timeline/LevelFixture.h"
#include "tests/support/Throws.h"

namespace {

using namespace level_test;
using game::LevelPhaseController;
using game::LevelPlaybackDirector;
using game::StagePhaseDef;
using Success = game::StagePhaseInfo::SuccessOptionType;
using ::testing::ElementsAre;

// Writes the events of both the director and the controller into one log. The director's events
// are subscribed before the controller is built on it, so a line such as "started" comes before
// the controller's "IntroStarted" for the same phase.
class LevelPlaybackDirectorTest : public LevelFixture {
protected:
    void SetUp() override {
        Build(THREE_STAGES);
        director = std::make_unique<LevelPlaybackDirector>(*config);
        Listen(director->onPhaseStarted, "started");
        Listen(director->onPhaseFinished, "finished");
        Listen(director->onPhaseTypeReveal, "revealed");
        controller = std::make_unique<LevelPhaseController>(*director);
        Listen(controller->OnStageIntroStarted, "IntroStarted");
        Listen(controller->OnStageIntroFinished, "IntroFinished");
        Listen(controller->OnStageResolutionPhaseFinished, "Resolution");
        Listen(controller->OnRevealStageType, "Reveal");
        Listen(controller->OnStageSucceeded, "Succeeded");
        Listen(controller->OnStageFailed, "Failed");
    }
    void Listen(engine::Event<const StagePhaseDef&>& event, std::string what) {
        // The subscription is kept in subs, and the callback takes its own copy of the label
        // because it runs long after Listen has returned.
        subs.push_back(event.Subscribe([this, what](const StagePhaseDef& d) { Record(what, d); }));
    }

    // The controller is built on *director, so it is declared second: members are destroyed in
    // reverse order, and the director outlives it.
    std::unique_ptr<LevelPlaybackDirector> director;
    std::unique_ptr<LevelPhaseController> controller;
};

TEST_F(LevelPlaybackDirectorTest, AMoveFinishesOnTheNextUpdateAndStartsOnTheOneAfter) {
    director->Update(0.5f);
    EXPECT_TRUE(TakeLog().empty()) << "paused";
    director->Play();
    director->Update(0.5f);
    // The first intro is accepted silently: the scene raises its handling itself.
    EXPECT_THAT(TakeLog(), ElementsAre("started 0 StageIntro"));
    // The flag holds back the controller's event for the finish of the current phase. The director
    // still raises "finished", so the log below has that line without "IntroFinished".
    controller->IgnoreCurrentStateFinishIfExist();
    // MoveTo sets the player's time at once, here to 3 where the success begins, but raises
    // nothing. The events come from the updates that follow, the finish in one and the start in
    // the next.
    director->MoveTo(0, WIN, Success::Primary);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(player->time(), 3);
    // Left forward, the intro counts as played to its end: revealed, then finished (flagged: silent).
    director->Update(0.02f);
    EXPECT_THAT(TakeLog(), ElementsAre("revealed 0 StageIntro", "finished 0 StageIntro"));
    director->Update(0.02f);
    EXPECT_THAT(TakeLog(), ElementsAre("started 0 StageSuccess", "Resolution 0 StageSuccess"));
    director->Update(0.7f);
    EXPECT_THAT(TakeLog(), ElementsAre("revealed 0 StageSuccess", "Reveal 0 StageSuccess"));
    // The updates since the move add up to 0.02 + 0.02 + 0.7 + 0.3 = 1.04 s, just past the end of
    // the one-second success. "Succeeded" is raised, so the flag set for the intro did not carry
    // over to this phase.
    director->Update(0.3f);
    EXPECT_THAT(TakeLog(), ElementsAre("finished 0 StageSuccess", "Succeeded 0 StageSuccess"));
    // An update of zero length is enough to raise the start that was due.
    director->Update(0);
    EXPECT_THAT(TakeLog(), ElementsAre("started 1 StageIntro", "IntroStarted 1 StageIntro"));

    // A move while paused only sets the time; the next update after Play evaluates from there.
    director->Stop();
    director->MoveTo(StagePhaseDef(1, FAIL));
    director->Update(0.1f);
    EXPECT_TRUE(TakeLog().empty());
    director->Play();
    director->Update(0.1f);
    director->Update(0.1f);
    EXPECT_THAT(TakeLog(),
                ElementsAre("revealed 1 StageIntro", "finished 1 StageIntro", "IntroFinished 1 StageIntro",
                            "started 1 StageFail", "Resolution 1 StageFail"));
    // The phase lasts one second. Both updates after Play advance the time, the one that finishes
    // the intro and the one that starts the fail, so progress is 0.1 + 0.1 = 0.2. The update made
    // while stopped adds nothing.
    EXPECT_NEAR(director->EvalPhaseCurrentProgress(StagePhaseDef(1, FAIL)), 0.2f, 1e-5f);
}

TEST_F(LevelPlaybackDirectorTest, AJumpFinishesAndStartsInsideTheCallAtTheOffset) {
    director->Play();
    director->Update(0.5f);
    // Empties the log, so that the intro's start does not show up in the next comparison.
    TakeLog();
    controller->IgnoreCurrentStateFinishIfExist();
    // Unlike a move, a jump raises both finish and start before it returns, and it does not reveal
    // the phase it leaves. The success of stage 1 begins at 6, so the offset puts the time at
    // 6.25.
    director->JumpTo(StagePhaseDef(1, WIN, Success::FakePremium), 0.25);
    EXPECT_THAT(TakeLog(),
                ElementsAre("finished 0 StageIntro", "started 1 StageSuccess", "Resolution 1 StageSuccess"));
    EXPECT_EQ(player->time(), 6.25);
    EXPECT_FLOAT_EQ(director->EvalPhaseCurrentProgress(StagePhaseDef(1, WIN)), 0.25f);
    EXPECT_TRUE(director->IsPaused() == false);

    // Not flagged, a jump's finish counts; the intro jumped to starts again.
    director->JumpTo(1, INTRO);
    EXPECT_THAT(TakeLog(), ElementsAre("finished 1 StageSuccess", "Succeeded 1 StageSuccess",
                                       "started 1 StageIntro", "IntroStarted 1 StageIntro"));
    // Flagged, the jump to the intro already playing restarts it without "IntroFinished". The
    // unflagged jump to stage 2 below does raise it.
    controller->IgnoreCurrentStateFinishIfExist();
    director->JumpTo(1, INTRO);
    EXPECT_THAT(TakeLog(),
                ElementsAre("finished 1 StageIntro", "started 1 StageIntro", "IntroStarted 1 StageIntro"));
    EXPECT_EQ(player->time(), 4);
    // A jump while paused evaluates all the same and leaves the director paused.
    director->Stop();
    director->JumpTo(2, INTRO);
    EXPECT_THAT(TakeLog(), ElementsAre("finished 1 StageIntro", "IntroFinished 1 StageIntro",
                                       "started 2 StageIntro", "IntroStarted 2 StageIntro"));
    EXPECT_TRUE(director->IsPaused());
    // Stage 2 accepted a jump to its intro above but has no fail phase to jump to, and that is an
    // error, not a jump to some nearby phase.
    EXPECT_THROW(director->JumpTo(2, FAIL), engine::ArgumentOutOfRangeException);
}

TEST_F(LevelPlaybackDirectorTest, ALevelMustStartFromAnIntro) {
    // The move itself is accepted. The refusal comes when the first update, even one of zero
    // length, tries to start a phase that is not an intro.
    director->MoveTo(0, FAIL, Success::Primary);
    director->Play();
    EXPECT_TRUE(test::ThrowsWithMessage<std::runtime_error>([&] { director->Update(0); },
                                                            "Level must start from StageStart state"));
}

// A sequence of calls on a new controller, in which the last call is the one to be refused. An
// earlier refusal would carry a different message and fail the case.
struct OutOfOrderCase {
    const char* label;
    std::function<void(LevelPhaseController&)> calls;
    const char* message;
};

TEST_F(LevelPlaybackDirectorTest, TheControllerRefusesPhasesOutOfOrder) {
    const StagePhaseDef intro(0, INTRO), fail(0, FAIL), win(0, WIN);
    // Finishing with nothing current has two messages: before any start the level has not begun,
    // while after a finished intro the state has not started. Revealing the wrong type is reported
    // with the same text as finishing the wrong type.
    const OutOfOrderCase cases[] = {
        {"finish before the level started", [&](LevelPhaseController& c) { c.FinishPhase(intro); },
         "Level hasn't started yet"},
        {"reveal before the level started", [&](LevelPhaseController& c) { c.RevealPhaseType(fail); },
         "Level hasn't started yet"},
        {"start over a current phase",
         [&](LevelPhaseController& c) {
             c.StartPhase(intro);
             c.StartPhase(win);
         },
         "Invalid state started call, current state has not finished yet"},
        {"finish with nothing current",
         [&](LevelPhaseController& c) {
             c.StartPhase(intro);
             c.FinishPhase(intro);
             c.FinishPhase(win);
         },
         "Invalid state finished call, state has not started yet"},
        {"finish of another type",
         [&](LevelPhaseController& c) {
             c.StartPhase(intro);
             c.FinishPhase(fail);
         },
         "Invalid state finished call, state started as StageIntro but finished as StageFail"},
        {"reveal of another type",
         [&](LevelPhaseController& c) {
             c.StartPhase(intro);
             c.FinishPhase(intro);
             c.StartPhase(win);
             c.RevealPhaseType(fail);
         },
         "Invalid state finished call, state started as StageSuccess but finished as StageFail"},
    };
    for (const OutOfOrderCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A new controller for each case, because several sequences leave a phase current, which
        // would change how the next case is refused.
        LevelPhaseController fresh(*director);
        EXPECT_TRUE(test::ThrowsWithMessage<std::runtime_error>([&] { c.calls(fresh); }, c.message))
            << "accepted";
    }
    // An intro reveals nothing; a flagged phase still reveals but does not finish.
    LevelPhaseController fresh(*director);
    subs.push_back(fresh.OnRevealStageType.Subscribe([this](auto& d) { Record("Reveal", d); }));
    subs.push_back(fresh.OnStageFailed.Subscribe([this](auto& d) { Record("Failed", d); }));
    fresh.StartPhase(intro);
    fresh.RevealPhaseType(intro);
    fresh.FinishPhase(intro);
    fresh.StartPhase(fail);
    fresh.IgnoreCurrentStateFinishIfExist();
    fresh.RevealPhaseType(fail);
    fresh.FinishPhase(fail);
    EXPECT_THAT(TakeLog(), ElementsAre("Reveal 0 StageFail"));
}

}  // namespace
