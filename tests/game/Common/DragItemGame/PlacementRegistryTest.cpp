// The controller's placement registry and drop routing, and the await steps that fill it.
#include <gmock/gmock.h>

#include "game/Common/Actions/ActionSystem.h"
#include "game/Common/Actions/SequenceAction.h"
#include "game/Common/DragItemGame/Actions/AwaitItemPlacementAction.h"
#include "game/Common/DragItemGame/BehaviorTree/AwaitItemPlacementNode.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/bt/Composites.h"
#include "tests/game/Common/DragItemGame/PuzzleWorld.h"
#include "tests/support/Throws.h"

namespace {

using game::AwaitItemPlacementNode;
using game::IDragTarget;

// Records each drop it is asked about and answers as told.
class Spy : public game::DragItemGameController::IItemPlacementHandler {
public:
    // The log is borrowed and may be shared: several spies writing to one string show the order in
    // which they were asked.
    Spy(std::string name, bool accept, std::string* log)
        : name_(std::move(name)), accept_(accept), log_(log) {}
    // The name is logged before answering, so a refusal leaves a trace too. The drop's arguments
    // play no part in the answer.
    bool HandleItemDrop(game::DraggableItem*, const std::vector<IDragTarget*>&, engine::Vector3) override {
        *log_ += name_ + " ";
        return accept_;
    }

private:
    std::string name_;
    bool accept_;
    std::string* log_;
};

// Tests either activate pairs on the controller directly, using the address of a local int as the
// owner, or let await tasks do it through the tree or an action system. Drops are then routed by
// hand, without pointer input.
class PlacementRegistryTest : public puzzletest::PuzzleWorld {
protected:
    PlacementRegistryTest() {
        NotFirstPuzzle();
        StartKeyCoinLockJar();
        // Items and targets are looked up by name, so this has to follow the start of the level
        // that contains them.
        key = Item("Key");
        coin = Item("Coin");
        lock = Target("Lock");
        jar = Target("Jar");
        tree = std::make_unique<bt::BehaviorTree>(controller->gameObject());
    }
    // The node registers nothing yet: its handler and pairs reach the controller when the tree
    // first ticks it, so tests tick before they drop.
    AwaitItemPlacementNode::Ptr Await() { return std::make_shared<AwaitItemPlacementNode>(controller); }
    std::vector<std::string> Hittable() {
        world.Step();  // the target list is rebuilt in the controller's frame step
        std::vector<std::string> out;
        for (IDragTarget* t : controller->GetDragTargets()) out.push_back(t->GetName());
        return out;
    }
    // The hit list is supplied by the test and goes straight to the handlers, so it may name
    // targets that no pair has activated. The result tells whether a handler took the item.
    bool Drop(game::DraggableItem* item, std::vector<IDragTarget*> hits) {
        return controller->HandleDragItemDropOnTarget(item, hits, {0, 0, 0});
    }

    game::DraggableItem *key = nullptr, *coin = nullptr;
    game::DragTarget *lock = nullptr, *jar = nullptr;
    std::unique_ptr<bt::BehaviorTree> tree;
    std::string log;
};

TEST_F(PlacementRegistryTest, PairsAreKeptOncePerOwnerTargetAndItem) {
    int a = 0, b = 0;
    controller->ActivatePlacement(&a, lock, key, true);
    // Differs from the first call just in the hint flag, which is not part of a pair's identity,
    // so it adds nothing. The next call has another owner and does count, which makes two.
    controller->ActivatePlacement(&a, lock, key, false);
    controller->ActivatePlacement(&b, lock, key, true);
    EXPECT_EQ(controller->ActivatedPlacements().size(), 2u);
    controller->ActivatePlacement(&a, jar, coin, true);
    EXPECT_THAT(Hittable(), ::testing::ElementsAre("Lock", "Jar")) << "each target once, in pair order";
    // Removes this owner's lock and jar pairs. The other owner's pair on the lock survives, so the
    // lock stays hittable and the jar does not.
    controller->DeactivateAllPlacements(&a);
    EXPECT_EQ(controller->ActivatedPlacements().size(), 1u);
    EXPECT_THAT(Hittable(), ::testing::ElementsAre("Lock"));
    // Consuming the item does not delete its pair. The target is merely filtered out when the list
    // is rebuilt, which is why resetting the item below brings the lock back without activating it
    // again.
    key->SetConsumed();
    controller->InvalidateActivatedPlacements();
    EXPECT_TRUE(Hittable().empty()) << "a target whose every item is used up drops out";
    key->ResetConsumed();
    controller->InvalidateActivatedPlacements();
    EXPECT_THAT(Hittable(), ::testing::ElementsAre("Lock")) << "given back, hittable again";
}

TEST_F(PlacementRegistryTest, PairHashFollowsItsParts) {
    int owner = 0;
    // The two differ in the hint flag alone. They compare equal, so their hashes must match as
    // well.
    game::DragItemGameController::PlacementPairEntry p(&owner, lock, key, true), q(&owner, lock, key, false);
    EXPECT_EQ(p, q);
    EXPECT_EQ(p.Hash(), q.Hash());
    // Null parts must be hashed without being dereferenced, and they add up to 0.
    game::DragItemGameController::PlacementPairEntry none(nullptr, nullptr, nullptr, true);
    EXPECT_EQ(none.Hash(), 0u);
}

TEST_F(PlacementRegistryTest, HintsChooseOnlyAmongItemsAPlayerCanStillDrag) {
    int a = 0;
    // This pair comes first but has its hint flag off, so the hint passes over it and picks the
    // key's next pair, on the jar.
    controller->ActivatePlacement(&a, lock, key, false);
    controller->ActivatePlacement(&a, jar, key, true);
    controller->ActivatePlacement(&a, jar, coin, true);
    auto next = controller->EvalNextHintPlacement();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->first, key);
    EXPECT_EQ(next->second, jar) << "the first pair that may be hinted";
    struct Case {
        const char* state;
        std::function<void()> make, undo;
    };
    // Each state takes the key out of play in a different way, and its undo restores it so that
    // the next case starts from the same registry.
    const Case cases[] = {
        {"consumed", [&] { key->SetConsumed(); }, [&] { key->ResetConsumed(); }},
        {"hidden", [&] { key->gameObject()->SetActive(false); }, [&] { key->gameObject()->SetActive(true); }},
        {"fixed", [&] { key->SetInteractive(false); }, [&] { key->SetInteractive(true); }},
    };
    for (const Case& c : cases) {
        c.make();
        next = controller->EvalNextHintPlacement();
        ASSERT_TRUE(next) << c.state;
        EXPECT_EQ(next->first, coin) << c.state;
        // With the key unavailable the coin's pair was the last one left. Using up the coin leaves
        // nothing to hint, and both queries have to agree on that.
        coin->SetConsumed();
        EXPECT_FALSE(controller->HasAnyHints()) << c.state;
        EXPECT_FALSE(controller->EvalNextHintPlacement()) << c.state;
        coin->ResetConsumed();
        c.undo();
    }
}

TEST_F(PlacementRegistryTest, DropsGoToHandlersInRegistrationOrderUntilOneAccepts) {
    Spy first("first", false, &log), second("second", true, &log), third("third", true, &log);
    controller->AddItemPlacementHandler(&first);
    controller->AddItemPlacementHandler(&second);
    controller->AddItemPlacementHandler(&third);
    // The first handler refuses, the second accepts, and the third is never asked, so it is
    // missing from the log.
    EXPECT_TRUE(Drop(key, {lock}));
    EXPECT_EQ(log, "first second ");
    controller->RemoveItemPlacementHandler(&second);
    controller->RemoveItemPlacementHandler(&third);
    log.clear();
    EXPECT_FALSE(Drop(key, {lock}));
    EXPECT_EQ(log, "first ");
}

TEST_F(PlacementRegistryTest, TwoWaitingTasksForOneItemAskTheEarlierFirst) {
    std::string calls;
    // Makes a placement callback that logs its label and the target it was given, for example
    // "wrong:Lock ".
    auto note = [&calls](const char* what) {
        return [&calls, what](game::DraggableItem*, IDragTarget* t, engine::Vector3) {
            calls += std::string(what) + ":" + t->GetName() + " ";
        };
    };
    auto toJar = Await()->Items(key)->Targets(jar)->OnWrongPlacement(note("wrong"));
    auto toLock =
        Await()->Items(key)->Targets(lock)->OnCorrectPlacement(note("correct"))->OnAnyPlacement(note("any"));
    auto par = std::make_shared<bt::Parallel>();
    // The parallel starts its children in this order, so the jar task registers its handler ahead
    // of the lock task.
    par->AddChild(toJar);
    par->AddChild(toLock);
    tree->SetRoot(par);
    tree->Tick();
    // The jar task lists the key but not the lock, so it reports a wrong placement and refuses.
    // The lock task then accepts, calling the correct callback before the any callback. A wrong
    // callback therefore does not mean that the drop failed as a whole.
    EXPECT_TRUE(Drop(key, {lock}));
    EXPECT_EQ(calls, "wrong:Lock correct:Lock any:Lock ");
    EXPECT_TRUE(key->IsConsumed());
}

TEST_F(PlacementRegistryTest, ACallbackMayRouteADropOfItsOwn) {
    // The key's correct drop places the coin as well, as a script's chain reaction might.
    auto coinTask = Await()->Items(coin)->Targets(jar);
    auto keyTask = Await()->Items(key)->Targets(lock)->OnCorrectPlacement(
        [&](game::DraggableItem*, IDragTarget*, engine::Vector3) {
            // This runs while the controller is still routing the key's drop, so routing must
            // tolerate a second drop starting inside a handler.
            controller->SimulateItemPlacement(coin, jar);
        });
    auto par = std::make_shared<bt::Parallel>();
    par->AddChild(coinTask);
    par->AddChild(keyTask);
    tree->SetRoot(par);
    tree->Tick();
    EXPECT_TRUE(Drop(key, {lock}));
    EXPECT_TRUE(coin->IsConsumed());
    // Both tasks were satisfied by the one outer drop, so a single tick completes the parallel.
    EXPECT_EQ(tree->Tick(), bt::TaskStatus::Success);
}

TEST_F(PlacementRegistryTest, AnyPlacementHearsTheFirstHitTargetNotTheAcceptedOne) {
    std::string calls;
    tree->SetRoot(Await()->Items(key)->Targets(lock)->OnAnyPlacement(
        [&](game::DraggableItem*, IDragTarget* t, engine::Vector3) { calls += t->GetName(); }));
    tree->Tick();
    // The jar is hit first, but the task accepts because the lock is also in the list. The
    // callback still receives the jar.
    EXPECT_TRUE(Drop(key, {jar, lock}));
    EXPECT_EQ(calls, "Jar");
    EXPECT_FALSE(Drop(coin, {lock})) << "an item the task does not list is not its business";
    EXPECT_EQ(calls, "Jar");
}

TEST_F(PlacementRegistryTest, AnAwaitTaskThatCannotWaitForAnythingSucceedsAtOnce) {
    struct Case {
        const char* name;
        std::function<AwaitItemPlacementNode::Ptr()> make;
    };
    // The factories run inside the loop, not when the table is built, so the key is consumed just
    // for the first case. The reset at the end of each round keeps that from deciding the second.
    const Case cases[] = {
        {"all consumed",
         [&] {
             key->SetConsumed();
             return Await()->Items(key)->Targets(lock);
         }},
        {"no targets", [&] { return Await()->Items(key); }},
    };
    for (const Case& c : cases) {
        tree->SetRoot(c.make());
        EXPECT_EQ(tree->Tick(), bt::TaskStatus::Success) << c.name;
        // A task that finishes at once must leave no handler or pair behind, or later drops would
        // be offered to a task that is already over.
        EXPECT_TRUE(controller->ItemPlacementHandlers().empty()) << c.name;
        EXPECT_TRUE(controller->ActivatedPlacements().empty()) << c.name;
        key->ResetConsumed();
    }
    // Building a task without items is accepted; the error comes when the tree first ticks it.
    // Missing targets, by contrast, count as success.
    tree->SetRoot(Await());
    EXPECT_THROW(tree->Tick(), engine::InvalidOperationException) << "no items is a script error";
}

TEST_F(PlacementRegistryTest, AnAcceptedDropWithoutConsumingLeavesTheItemAndEndsThePairs) {
    // Without consuming, the item cannot show that the task is done, so the task has to remember
    // the accepted drop itself.
    auto task = Await()->Items(key)->Targets(lock)->ConsumeItem(false);
    tree->SetRoot(task);
    tree->Tick();
    EXPECT_EQ(controller->ActivatedPlacements().size(), 1u);
    EXPECT_TRUE(Drop(key, {lock}));
    EXPECT_FALSE(key->IsConsumed());
    // The drop only satisfies the task; the tick that follows reports success and removes its
    // pairs and handler.
    EXPECT_EQ(tree->Tick(), bt::TaskStatus::Success);
    EXPECT_TRUE(controller->ActivatedPlacements().empty());
    EXPECT_TRUE(controller->ItemPlacementHandlers().empty());
    EXPECT_EQ(task->Name(), "placement [Key] => [Lock]");
}

TEST_F(PlacementRegistryTest, TheAwaitStepOfSequencesRegistersWhileItRuns) {
    game::ActionSystem system;
    auto step = std::make_shared<game::AwaitItemPlacementAction>(controller);
    step->Items(key, coin).Targets(lock);
    // The step registers as soon as it is set, before any Update: two items on one target make two
    // pairs.
    system.SetAction(game::SequenceAction::Of(step));
    EXPECT_EQ(controller->ActivatedPlacements().size(), 2u);
    // The jar is not among the step's targets, so the drop is refused and the step is still
    // running after the next update.
    EXPECT_FALSE(Drop(key, {jar}));
    system.Update(0.1f);
    EXPECT_EQ(system.Current() != nullptr, true);
    // One accepted item is enough: the coin ends the step although the key was never placed. The
    // lock counts even as the second target hit.
    EXPECT_TRUE(Drop(coin, {jar, lock}));
    EXPECT_TRUE(coin->IsConsumed());
    system.Update(0.1f);
    EXPECT_EQ(system.Current(), nullptr);
    EXPECT_TRUE(controller->ActivatedPlacements().empty());

    // Items all used up when it begins: done at once instead of waiting forever.
    key->SetConsumed();
    auto spent = std::make_shared<game::AwaitItemPlacementAction>(controller);
    spent->Items(key).Targets(lock);
    // No handler is registered even at the start, but the step stays current until the next Update
    // clears it.
    system.SetAction(spent);
    EXPECT_TRUE(controller->ItemPlacementHandlers().empty());
    system.Update(0.1f);
    EXPECT_EQ(system.Current(), nullptr);

    auto noTargets = std::make_shared<game::AwaitItemPlacementAction>(controller);
    // The coin was used up above, yet the step raises instead of finishing at once: missing
    // targets are an error here even when there is no usable item, unlike in the tree's await
    // task.
    noTargets->Items(coin);
    ASSERT_TRUE(test::ThrowsWithMessage<std::exception>([&] { system.SetAction(noTargets); },
                                                        "No drag targets added."));
}

TEST_F(PlacementRegistryTest, ReplacingAWaitingStepDeactivatesItsPairs) {
    game::ActionSystem system;
    auto step = std::make_shared<game::AwaitItemPlacementAction>(controller);
    step->Items(key).Targets(lock);
    system.SetAction(step);
    ASSERT_EQ(controller->ActivatedPlacements().size(), 1u);
    // The step is dropped before any item was placed, and its cleanup happens within this call,
    // without an Update. Otherwise the lock would stay hittable for a step that no longer exists.
    system.SetAction(nullptr);
    EXPECT_TRUE(controller->ActivatedPlacements().empty());
    EXPECT_TRUE(controller->ItemPlacementHandlers().empty());
}

}  // namespace
