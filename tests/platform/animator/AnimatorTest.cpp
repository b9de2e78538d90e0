/*
 * Checks the animator state machine against a popup controller loaded from test content, and the
 * errors for bad controller documents. A test sets parameters or plays a state, steps the world by
 * a fixed frame time, then reads the current state or the recorded history. Transitions are taken
 * during a step, so a parameter change shows in the state after the next frame. The fixture's
 * world must exist before the animator types are registered, and they must be registered before
 * controllers or prefabs are loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/animator/Animator.h"
#include "platform/animator/AnimatorController.h"
#include "platform/animator/AnimatorTypes.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "tests/support/Throws.h"
#include "tests/support/World.h"

using namespace animator;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

constexpr float DT = 0.125f;  // exact in binary, so state times add up exactly

test::WorldOptions AnimatorContent() {
    test::WorldOptions o;
    o.contentDir = test::World::DataPath("animator");
    return o;
}

class AnimatorTest : public ::testing::Test {
protected:
    // The type registry belongs to the world, so registration has to wait until that member is
    // built.
    AnimatorTest() : world(AnimatorContent()) { animator::RegisterTypes(world.rt().Types()); }

    // An animator with the popup controller on "Popup", with a child "Icon" its curves drive.
    Animator* MakePopup() {
        // The object is left active, so the animator runs from the next step. The child has to be
        // called "Icon" because the curve test looks it up by that name.
        auto* go = engine::GameObject::Create("Popup");
        engine::GameObject::Create("Icon", go->transform());
        auto* a = go->AddComponent<Animator>();
        a->controller = engine::Resources::Load<AnimatorController>("Animators/Popup");
        return a;
    }
    // Filters the history down to the names of entered states, in order. The entry state is
    // included, which is why the expected lists begin with "Hidden".
    std::vector<std::string> Entered(const Animator& a) {
        std::vector<std::string> out;
        for (const auto& r : a.History())
            if (r.action == AnimatorAction::StateEntered) out.push_back(r.name);
        return out;
    }

    test::World world;
};

TEST_F(AnimatorTest, ControllerLoadsFromContent) {
    auto* c = engine::Resources::Load<AnimatorController>("Animators/Popup");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), "Popup");
    // The entry is stored as an index into the states, not as a name.
    EXPECT_EQ(c->states[static_cast<size_t>(c->entry)].name, "Hidden");
    EXPECT_EQ(c->states.size(), 5u);
    EXPECT_EQ(c->transitions.size(), 6u);
}

TEST_F(AnimatorTest, PrefabInstanceRunsItsController) {
    auto* prefab = engine::Resources::Load<engine::Prefab>("Prefabs/Popup");
    ASSERT_NE(prefab, nullptr);
    auto* a = engine::Instantiate(prefab->Root())->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->updateMode, AnimatorUpdateMode::UnscaledTime);
    EXPECT_FLOAT_EQ(a->speed, 2.f);
    EXPECT_EQ(a->CurrentStateName(), "Hidden");
    a->SetTrigger("Show");
    // With game time stopped, the state can advance on real time alone, which proves the update
    // mode came through from the prefab.
    engine::Time::SetTimeScale(0);
    world.RunFor(0.5f, DT);  // Appear lasts 0.5 s; at speed 2 on real time it is over by now
    EXPECT_EQ(a->CurrentStateName(), "Shown");
}

TEST_F(AnimatorTest, StartsInEntryStateWithDefaults) {
    Animator* a = MakePopup();
    EXPECT_EQ(a->CurrentStateName(), "Hidden");
    EXPECT_EQ(a->GetInteger("Level"), 0);
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 1.5f);
    EXPECT_FALSE(a->GetBool("Folded"));
}

TEST_F(AnimatorTest, TriggerSetTwiceBeforeTheTransitionFiresOnce) {
    Animator* a = MakePopup();
    a->SetTrigger("Show");
    a->SetTrigger("Show");
    world.Step(DT);
    EXPECT_EQ(a->CurrentStateName(), "Appear");
    EXPECT_FALSE(a->IsTriggerSet("Show"));  // consumed by the transition it fired
    // Long enough for Appear to end and for a leftover trigger to show itself as a second entry in
    // the history.
    world.RunFor(3, DT);
    // Appear ran out into Shown; the second set did not bring a second pass through Appear.
    EXPECT_THAT(Entered(*a), ElementsAre("Hidden", "Appear", "Shown"));
}

TEST_F(AnimatorTest, TriggerIsKeptUntilATransitionConsumesIt) {
    Animator* a = MakePopup();
    a->Play("Shown");
    world.Step(DT);
    // Shown has no transition on Show: the trigger waits.
    a->SetTrigger("Show");
    world.RunFor(1, DT);
    EXPECT_EQ(a->CurrentStateName(), "Shown");
    EXPECT_TRUE(a->IsTriggerSet("Show"));
    // Two triggers are now pending. Hide fires in the next frame and leads to Hidden, where the
    // waiting Show finds its transition one frame later, so each step takes one transition.
    a->SetTrigger("Hide");
    world.Step(DT);
    EXPECT_EQ(a->CurrentStateName(), "Hidden");
    world.Step(DT);
    EXPECT_EQ(a->CurrentStateName(), "Appear");  // the pending Show fired at once
    EXPECT_FALSE(a->IsTriggerSet("Show"));
}

TEST_F(AnimatorTest, TriggerWithNoTransitionStaysSetUntilReset) {
    Animator* a = MakePopup();
    a->SetTrigger("Pulse");
    // Sixteen frames pass without the trigger expiring: time alone does not clear it.
    world.RunFor(2, DT);
    EXPECT_TRUE(a->IsTriggerSet("Pulse"));
    EXPECT_EQ(a->CurrentStateName(), "Hidden");
    a->ResetTrigger("Pulse");
    EXPECT_FALSE(a->IsTriggerSet("Pulse"));
}

TEST_F(AnimatorTest, StateEndFiresExitTimeTransitionOnTheFrameItEnds) {
    Animator* a = MakePopup();
    a->SetTrigger("Show");
    world.Step(DT);  // enters Appear (0.5 s) at this frame's time
    ASSERT_EQ(a->CurrentStateName(), "Appear");
    // The frame that entered Appear added no state time. Three more give 0.375 s of 0.5 s, or
    // 0.75; the fourth reaches 0.5 s exactly and moves on to Shown at time 0.
    for (int i = 0; i < 3; ++i) world.Step(DT);
    EXPECT_EQ(a->CurrentStateName(), "Appear");
    EXPECT_FLOAT_EQ(a->CurrentStateNormalizedTime(), 0.75f);
    world.Step(DT);
    EXPECT_EQ(a->CurrentStateName(), "Shown");
    EXPECT_FLOAT_EQ(a->CurrentStateNormalizedTime(), 0.f);
}

TEST_F(AnimatorTest, BoolHoldsTheStateWhileTrueAndReturnsWhenFalse) {
    Animator* a = MakePopup();
    a->Play("Shown");
    a->SetBool("Folded", true);
    // Unlike a trigger, a bool is not used up by the transition it causes, so it still reads true
    // after eight frames.
    world.RunFor(1, DT);
    EXPECT_EQ(a->CurrentStateName(), "Folded");
    EXPECT_TRUE(a->GetBool("Folded"));
    a->SetBool("Folded", false);
    world.Step(DT);
    EXPECT_EQ(a->CurrentStateName(), "Shown");
    EXPECT_THAT(Entered(*a), ElementsAre("Hidden", "Shown", "Folded", "Shown"));
}

TEST_F(AnimatorTest, IntegerConditionFromAnyStateWithoutReenteringItself) {
    struct Case {
        int level;
        const char* state;
    };
    // Levels 2 and 3 lie on either side of the threshold; -5 and 100 show that the comparison is
    // an ordering and not a match on one value.
    for (Case c : {Case{2, "Hidden"}, Case{3, "Max"}, Case{-5, "Hidden"}, Case{100, "Max"}}) {
        SCOPED_TRACE(c.level);
        Animator* a = MakePopup();
        a->SetInteger("Level", c.level);
        world.RunFor(0.5f, DT);
        EXPECT_EQ(a->CurrentStateName(), c.state);
        EXPECT_EQ(a->GetInteger("Level"), c.level);
        // The condition stays true for all four frames, so a transition from any state that could
        // re-enter its own target would list "Max" several times.
        if (std::string(c.state) == "Max") {
            EXPECT_THAT(Entered(*a), ElementsAre("Hidden", "Max"));
        }
    }
}

TEST_F(AnimatorTest, UpdateModeChoosesGameOrRealTime) {
    Animator* game = MakePopup();
    Animator* real = MakePopup();
    real->updateMode = AnimatorUpdateMode::UnscaledTime;
    game->Play("Appear");
    real->Play("Appear");
    // Set after both animators have started their state, so the update mode is the one difference
    // between them.
    engine::Time::SetTimeScale(0);
    world.RunFor(1, DT);
    EXPECT_EQ(game->CurrentStateName(), "Appear");
    EXPECT_FLOAT_EQ(game->CurrentStateNormalizedTime(), 0.f);
    EXPECT_EQ(real->CurrentStateName(), "Shown");
}

TEST_F(AnimatorTest, SpeedScalesStateTime) {
    Animator* a = MakePopup();
    a->speed = 2;
    a->Play("Max");
    // Play starts the state at once, so this first frame already counts towards its time, unlike a
    // state entered by a trigger during the frame.
    world.Step(DT);
    world.Step(DT);
    EXPECT_FLOAT_EQ(a->CurrentStateNormalizedTime(), 0.5f);  // 1 s state, 2 frames of 0.125 s at speed 2
}

TEST_F(AnimatorTest, StateCurveDrivesTheChildTransform) {
    Animator* a = MakePopup();
    a->Play("Shown");
    world.Step(DT);
    world.Step(DT);
    engine::Transform* icon = a->transform()->Find("Icon");
    EXPECT_FLOAT_EQ(icon->localScale().x, 1.25f);  // a quarter into 1 → 1.5 → 1
    // Six more frames bring the state time from 0.25 s to 1 s, the full length of the loop, where
    // the curve is back at its first value.
    world.RunFor(0.75f, DT);
    EXPECT_FLOAT_EQ(icon->localScale().x, 1.f);  // looped round to the start
    EXPECT_FLOAT_EQ(icon->localScale().y, 1.f);
}

// A wrong name or a wrong parameter type is reported as a log line and is not thrown, and the
// animator stays as it was.
TEST_F(AnimatorTest, UnknownNamesWarnAndChangeNothing) {
    Animator* a = MakePopup();
    a->SetTrigger("Nope");
    a->SetBool("Show", true);  // a trigger, not a bool
    a->Play("Nowhere");
    EXPECT_TRUE(world.HasLog("Parameter 'Nope' does not exist."));
    EXPECT_TRUE(world.HasLog("Parameter 'Show' is a Trigger, not a Bool."));
    EXPECT_TRUE(world.HasLog("Animator.Play: state 'Nowhere' could not be found."));
    EXPECT_FALSE(a->HasParameter("Nope"));
    EXPECT_FALSE(a->IsTriggerSet("Show"));
    EXPECT_EQ(a->CurrentStateName(), "Hidden");
}

// With no controller there is nothing to check names against, so parameters come into being when
// set and Play accepts any state name. The calls are kept as readable texts in call order.
TEST_F(AnimatorTest, WithoutControllerEverythingIsRecorded) {
    auto* a = engine::GameObject::Create("Hud")->AddComponent<Animator>();
    a->SetTrigger("Show");
    a->SetBool("HudVisible", true);
    a->SetInteger("Count", 3);
    a->SetFloat("Blend", 0.5f);
    a->Play("Idle");
    world.RunFor(1, DT);
    EXPECT_TRUE(a->IsTriggerSet("Show"));
    EXPECT_TRUE(a->GetBool("HudVisible"));
    EXPECT_EQ(a->GetInteger("Count"), 3);
    EXPECT_EQ(a->CurrentStateName(), "Idle");
    EXPECT_THAT(a->HistoryTexts(), ElementsAre("SetTrigger Show", "SetBool HudVisible=true",
                                               "SetInteger Count=3", "SetFloat Blend=0.5", "Play Idle"));
    // The same kind of unknown names would warn if a controller were present.
    EXPECT_TRUE(world.Logs(engine::LogType::Warning).empty());
}

TEST_F(AnimatorTest, HashedIdsReachTheNamedParameters) {
    Animator* a = MakePopup();
    // The id is computed once and kept, which works because equal names give equal hashes. The
    // hash is case-sensitive.
    static const int FOLDED = Animator::StringToHash("Folded");
    EXPECT_EQ(FOLDED, Animator::StringToHash("Folded"));
    EXPECT_NE(FOLDED, Animator::StringToHash("folded"));
    a->SetBool(FOLDED, true);
    EXPECT_TRUE(a->GetBool("Folded"));
    EXPECT_TRUE(a->GetBool(FOLDED));
}

TEST_F(AnimatorTest, DeactivationResetsUnlessTheStateIsKept) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        Animator* a = MakePopup();
        a->keepAnimatorStateOnDisable = keep;
        a->Play("Shown");
        a->SetTrigger("Pulse");
        world.Step(DT);
        // Deactivating drops both the state and the pending trigger unless the flag is set. The
        // checks come right after reactivation with no step between, so they see the restored
        // values before any transition can run.
        a->gameObject()->SetActive(false);
        world.Step(DT);
        a->gameObject()->SetActive(true);
        EXPECT_EQ(a->CurrentStateName(), keep ? "Shown" : "Hidden");
        EXPECT_EQ(a->IsTriggerSet("Pulse"), keep);
    }
}

TEST(AnimatorControllerTest, MalformedDocumentsNameTheFault) {
    struct Case {
        const char* doc;
        const char* message;
    };
    // Each document breaks one rule and is otherwise as small as possible, so the message can be
    // tied to that rule. The Int case leaves out the condition's mode, and the default mode does
    // not suit an integer.
    const Case cases[] = {
        {R"({"states": []})", "needs at least one state"},
        {R"({"states": [{"name": "A", "length": 0}]})", "\"length\" must be above 0"},
        {R"({"states": [{"name": "A"}], "entry": "B"})", "entry state \"B\" is not declared"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "C", "exitTime": 1}]})",
         "state \"C\" is not declared"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
         "needs conditions or an exit time"},
        {R"({"parameters": [{"name": "N", "type": "int"}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "N"}]}]})",
         "does not fit the Int parameter"},
        {R"({"parameters": [{"name": "T", "type": "trigger"}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "T", "mode": "ifNot"}]}]})",
         "a trigger condition is \"if\" only"},
        {R"({"parameters": [{"name": "X", "type": "vector"}], "states": [{"name": "A"}]})", "unknown type"},
        {R"({"states": [{"name": "A", "curves": [{"property": "color.r", "keys": [[0, 1]]}]}]})",
         "unknown curve property"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        // The second function inspects the caught exception: the text must carry the source name
        // given to FromJson as well as the fault.
        EXPECT_TRUE(test::Throws<engine::ContentException>(
            [&] { AnimatorController::FromJson(nlohmann::json::parse(c.doc), "Bad.json"); },
            [&](const engine::ContentException& e) {
                EXPECT_THAT(e.what(), HasSubstr("Bad.json: "));
                EXPECT_THAT(e.what(), HasSubstr(c.message));
            }))
            << "no error";
    }
}

}  // namespace
