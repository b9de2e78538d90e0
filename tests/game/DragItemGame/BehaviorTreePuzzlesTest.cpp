// The behaviour-tree puzzles played from their templates as a player plays them: drags on the
// text screen in the solved order, with the wrong drops each puzzle makes matter.
#include <gmock/gmock.h>

#include "game/Common/UI/SpineUiEffect.h"
#include "game/DragItemGame/Levels/BikeFuelUp/DigLevelBikeFuelUp.h"
#include "game/DragItemGame/Levels/BowlingBalls/DigLevelBowlingBalls.h"
#include "game/DragItemGame/Levels/CableManagement/DigLevelCableManagement.h"
#include "game/DragItemGame/Levels/DarkCargoContainer/DigLevelDarkCargoContainer.h"
#include "game/DragItemGame/Levels/EnergyVendingMachine/DigLevelEnergyVendingMachine.h"
#include "game/DragItemGame/Levels/FrenchWindow/DigLevelFrenchWindow.h"
#include "game/DragItemGame/Levels/GarbageSort/DigLevelGarbageSort.h"
#include "game/DragItemGame/Levels/SeagullFeast/DigLevelSeagullFeast.h"
#include "game/DragItemGame/Levels/SecurityFence/DigLevelSecurityFence.h"
#include "tests/game/DragItemGame/ScriptedPuzzleWorld.h"
#include "tests/support/Throws.h"

namespace {

using game::DigLevelBikeFuelUp;
using game::DigLevelBowlingBalls;
using game::DigLevelCableManagement;
using game::DigLevelDarkCargoContainer;
using game::DigLevelEnergyVendingMachine;
using game::DigLevelFrenchWindow;
using game::DigLevelGarbageSort;
using game::DigLevelSeagullFeast;
using game::DigLevelSecurityFence;
using puzzletest::ScriptedPuzzleWorld;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Fixture for the vending machine tests. SetUp starts the puzzle from its template, and gtest
// builds a new fixture for each test, so a test begins with the counter at 0 and the note in
// place. The tests act through drags, and read back the screen text, the tracks and the sounds.
class VendingMachineTest : public ScriptedPuzzleWorld {
protected:
    void SetUp() override { script = Play<DigLevelEnergyVendingMachine>("EnergyVendingMachine"); }
    bool Shows(const std::string& counter) {
        // The quotes are part of the search so that only a whole label matches: Shows("1") looks
        // for "1" in quotes and does not match a screen that shows "11".
        return Screen().find("\"" + counter + "\"") != std::string::npos;
    }
    // Inserts coins one after another, each a frame after the machine took the previous one.
    void Insert(const std::vector<std::string>& coins) {
        // The coins go in strictly in list order. The step after each drop gives the machine a
        // frame to deal with that coin, so the next drop, or the caller's check, meets the updated
        // state.
        for (const auto& c : coins) {
            DragOnto(c, "CoinSlot");
            world.Step();
        }
    }
    // A coin put in and the counter the machine shows then.
    struct CoinIn {
        const char* coin;
        const char* shown;
    };
    DigLevelEnergyVendingMachine* script = nullptr;
};

TEST_F(VendingMachineTest, TheOneCoinWaitsForTheNoteAndExactlyElevenBuysTheDrink) {
    // ASSERT and not EXPECT, because the lines below dereference script and the test cannot go on
    // without it.
    ASSERT_NE(script, nullptr);
    EXPECT_TRUE(Shows("0"));
    EXPECT_FALSE(Seen("item Coin1")) << "the 1 coin cannot be picked up before the note is gone";
    // Drags from the coin's own position, since the screen does not list it as something to pick
    // up. The step lets a wrongly accepted coin show up in the two checks that follow.
    world.Drag(*ItemAt("Coin1"), *Seen("target CoinSlot"));
    world.Step();
    EXPECT_TRUE(Visible("Coin1"));
    EXPECT_EQ(script->CoinCounter(), 0);

    // The note has to go because 11 cannot be reached without the 1 coin: the others are 2, 2, 3,
    // 5 and 5, which give 10 (5+3+2) or 12 (5+5+2) but no 11.
    ThrowAway("Note");
    EXPECT_FALSE(Visible("Note"));
    // Heard gives the sounds played since it was last called, so each exact list covers just the
    // stretch since the previous check. Moving or removing one of these calls changes what the
    // next one must expect.
    EXPECT_THAT(Heard(), ElementsAre("Paper"));
    EXPECT_TRUE(Shows("0")) << "the note is no coin";

    // The running total after each coin: 5, then 5+5 = 10, then 10+1 = 11, which is the price.
    const CoinIn solve[] = {{"Coin5_0", "5"}, {"Coin5_1", "10"}, {"Coin1", "11"}};
    for (const auto& step : solve) {
        SCOPED_TRACE(step.coin);
        Insert({step.coin});
        EXPECT_TRUE(Shows(step.shown)) << Screen();
        EXPECT_FALSE(Visible(step.coin));
        EXPECT_EQ(TrackOf(DigLevelEnergyVendingMachine::TRACK_COIN_ENTER), "CoinEnter");
        EXPECT_EQ(TrackOf(DigLevelEnergyVendingMachine::TRACK_SCREEN), "ScreenUpdate");
        // Either of the two drop sounds will do, but exactly one must play for each coin.
        EXPECT_THAT(Heard(), ElementsAre(::testing::AnyOf("CoinDrop0", "CoinDrop1")));
    }
    // The later marks are all measured from this moment with RunUntil, so the drag of Coin3 in
    // between does not push them back. It is read one frame after the last drop, as Insert ends
    // with a step.
    const float paid = engine::Time::unscaledTime();
    EXPECT_EQ(TrackOf(DigLevelEnergyVendingMachine::TRACK_MAIN), "CorrectAmount");
    EXPECT_THAT(script->animatorText->HistoryTexts(), Contains("SetTrigger Bounce"));
    world.RunFor(0.25f);
    EXPECT_TRUE(Shows("11"));
    RunUntil(paid, 0.4f);
    EXPECT_FALSE(Shows("11")) << "the label goes blank 0.35 s after the last coin";

    // A coin dropped while the machine serves is a mistake and stays in play.
    DragOnto("Coin3", "CoinSlot");
    EXPECT_EQ(Mistakes(), 1);
    EXPECT_TRUE(Visible("Coin3"));
    RunUntil(paid, 4.3f);
    EXPECT_FALSE(Completed()) << "4.4 s after the last coin, not before";
    // Nothing has read the sounds since the last coin, so this is the whole serving sequence in
    // order. The refused Coin3 adds no sound of its own to it.
    EXPECT_THAT(Heard(), ElementsAre("Success", "Pop", "Swoosh", "DoorOpen1", "ItemPlaced"));
    RunUntil(paid, 4.5f);
    EXPECT_TRUE(Completed());
    EXPECT_EQ(Mistakes(), 1);
}

// Coins put in at a person's pace are each taken at once, and the screen says so.
TEST_F(VendingMachineTest, CoinsDroppedSecondsApartAreEachTaken) {
    ThrowAway("Note");
    // The sum stays under the price, 5+2 = 7 and 7+3 = 10, so the machine neither serves nor gives
    // a refund and the slot is still open for each drop.
    const CoinIn coins[] = {{"Coin5_0", "5"}, {"Coin2_0", "7"}, {"Coin3", "10"}};
    for (const auto& c : coins) {
        SCOPED_TRACE(c.coin);
        // The pause comes before the drop, so the slot is checked as open after 2 s of idling and
        // not just in the frame after the previous coin.
        world.RunFor(2.f);
        EXPECT_THAT(Screen(), HasSubstr("  target CoinSlot ("));
        DragOnto(c.coin, "CoinSlot");
        EXPECT_THAT(Screen(), HasSubstr(std::string("dropped ") + c.coin + " onto CoinSlot: taken"));
        EXPECT_FALSE(Visible(c.coin));
        EXPECT_TRUE(Shows(c.shown)) << Screen();
    }
    EXPECT_EQ(Mistakes(), 0);
}

// Follows an overpayment through its three phases: the error with the slot shut, the refund that
// puts the coins back and resets the counter, and a second payment that buys the drink.
TEST_F(VendingMachineTest, PayingTooMuchShowsTheErrorAndGivesEveryCoinBack) {
    ThrowAway("Note");
    // 5+5 = 10 is still short, and the 2 takes it to 12, past 11, without ever hitting the price.
    Insert({"Coin5_0", "Coin5_1", "Coin2_0"});
    EXPECT_TRUE(Shows("12"));
    EXPECT_EQ(TrackOf(DigLevelEnergyVendingMachine::TRACK_SCREEN), "ScreenUpdateError");
    // Called only to drop the coin sounds gathered so far, so that the check after the wait can
    // ask for "Error" alone.
    Heard();
    EXPECT_THAT(Screen(), HasSubstr("target (closed) CoinSlot ")) << "the slot is shut while the error shows";
    DragOnto("Coin3", "CoinSlot");
    EXPECT_EQ(Mistakes(), 1) << "the machine takes nothing during the error";
    EXPECT_THAT(Screen(), HasSubstr("dropped Coin3 onto CoinSlot (closed): refused"));
    // After a full second the three coins are still inside, and 0.4 s later they are back, so the
    // refund falls between those two marks.
    world.RunFor(1.0f);
    EXPECT_THAT(Heard(), ElementsAre("Error"));
    for (const char* coin : {"Coin5_0", "Coin5_1", "Coin2_0"}) EXPECT_FALSE(Visible(coin)) << coin;
    world.RunFor(0.4f);
    // Lists all six coins, not just the three paid in: Coin1 and Coin2_1 were never used and Coin3
    // was refused, and the refund must leave those in play as well.
    for (const char* coin : {"Coin1", "Coin2_0", "Coin2_1", "Coin3", "Coin5_0", "Coin5_1"})
        EXPECT_TRUE(Visible(coin)) << coin << " is back";
    EXPECT_TRUE(Shows("0"));
    EXPECT_EQ(TrackOf(DigLevelEnergyVendingMachine::TRACK_MAIN), "Refund");
    EXPECT_THAT(script->animatorMachine->HistoryTexts(), Contains("SetTrigger Refunded"));
    EXPECT_THAT(Heard(), ElementsAre("CoinsReturn"));
    EXPECT_FALSE(Visible("Note")) << "the note stays gone";

    // The machine takes the returned coins again.
    Insert({"Coin3", "Coin5_1", "Coin2_1", "Coin1"});
    EXPECT_TRUE(Shows("11"));
    world.RunFor(4.5f);
    EXPECT_TRUE(Completed());
}

TEST_F(VendingMachineTest, AnythingButOneOfTheSixCoinsIsRefused) {
    // Calls the handler directly, without a drag, to reach its branch for unknown items. The
    // message must carry the item's name, and the counter must be unchanged after the throw.
    ASSERT_TRUE(test::ThrowsWithMessage<std::exception>(
        [&] { script->HandleCoinInsertion(script->itemNote.Get()); }, "Unhandled coin insertion: Note"));
    EXPECT_EQ(script->CoinCounter(), 0);
}

class SecurityFenceTest : public ScriptedPuzzleWorld {
protected:
    void SetUp() override { script = Play<DigLevelSecurityFence>("SecurityFence"); }
    // Counts the zap effects alive at this moment by looking for their component anywhere under
    // the level's object. It is a live count, not a total, so it falls again as effects end.
    size_t Zaps() {
        return controller->LevelInstance()
            ->gameObject()
            ->GetComponentsInChildren<game::SpineUiEffect>()
            .size();
    }
    // Name of the item the next hint would move, or an empty string when there is no hint, so a
    // test can compare it without a null check.
    std::string HintedItem() {
        auto hint = controller->EvalNextHintPlacement();
        return hint ? hint->first->gameObject()->name() : "";
    }
    DigLevelSecurityFence* script = nullptr;
};

TEST_F(SecurityFenceTest, ToolsZapUntilTheKeyOpensTheLockThenTheWallIsCutOpen) {
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(HintedItem(), "Sign") << "the fence's own pairs are never hinted";
    EXPECT_FALSE(Seen("item Key")) << "the sign hides the key";

    // Every fence tool zaps as often as it is tried while the door is shut, and stays in play.
    for (const char* tool : {"Cutter", "Crowbar", "Cutter", "File"}) {
        SCOPED_TRACE(tool);
        DragOnto(tool, "HighVoltage");
        world.Step();
        EXPECT_THAT(Heard(), ElementsAre("Zap", "Khe0"));
        EXPECT_TRUE(Visible(tool));
    }
    EXPECT_GT(Zaps(), 0u);
    world.RunFor(0.6f);
    EXPECT_EQ(Zaps(), 0u) << "each zap effect removes itself when its animation ends";
    // Four zaps and still no mistake. The fence accepts these drops as valid, while the same File
    // on the lock just below is refused and counted.
    EXPECT_EQ(Mistakes(), 0);
    DragOnto("File", "Lock");
    EXPECT_EQ(Mistakes(), 1) << "a tool is no key";

    ThrowAway("Sign");
    EXPECT_THAT(Heard(), ElementsAre("ItemPlaced"));
    world.Step();
    DragOnto("Key", "Lock");
    EXPECT_TRUE(script->IsDoorOpened());
    EXPECT_EQ(TrackOf(DigLevelSecurityFence::TRACK_LOCK), "Lock-Unlocked");
    EXPECT_THAT(Heard(), ElementsAre("MetalMoved"));
    world.Step();
    for (const char* tool : {"Cutter", "Crowbar", "File"})
        EXPECT_FALSE(Visible(tool)) << tool << " went with the lock";

    // The wall arrives on its own after the lock opens. The pencil is not there yet at 2.5 s, and
    // all three wall tools are there after another 5.3 s, about 7.8 s in all.
    world.RunFor(2.5f);
    EXPECT_EQ(TrackOf(DigLevelSecurityFence::TRACK_WALL), "Wall-Appear");
    EXPECT_THAT(Heard(), ElementsAre("Punch", "Alarm"));
    EXPECT_FALSE(Visible("Pencil"));
    world.RunFor(5.3f);
    for (const char* tool : {"Pencil", "MetalCutter", "Plunger"}) EXPECT_TRUE(Visible(tool)) << tool;
    EXPECT_THAT(Heard(), ElementsAre("MetalDoor0", "MetalDoor2", "MetalDoor3", "MetalDoor0", "MetalDoor1"));

    // The pencil draws first; the cutter and the plunger have nothing to do before it.
    DragOnto("Plunger", "Canvas");
    DragOnto("MetalCutter", "CutterTop");
    // One mistake from the file on the lock plus the two early drops here.
    EXPECT_EQ(Mistakes(), 3);
    DragOnto("Pencil", "Canvas");
    EXPECT_EQ(TrackOf(DigLevelSecurityFence::TRACK_WALL), "Wall-Drawing");
    EXPECT_THAT(Heard(), ElementsAre("Pencil"));
    world.Step();

    // The four sides take the cutter once each, in any order.
    const struct {
        const char* side;
        int track;
        const char* animation;
        const char* sound;
    } cuts[] = {{"CutterLeft", DigLevelSecurityFence::TRACK_CUTTER_LEFT, "Cut-Left", "MetalCutter3"},
                {"CutterTop", DigLevelSecurityFence::TRACK_CUTTER_TOP, "Cut-Top", "MetalCutter0"},
                {"CutterRight", DigLevelSecurityFence::TRACK_CUTTER_RIGHT, "Cut-Right", "MetalCutter2"},
                {"CutterBot", DigLevelSecurityFence::TRACK_CUTTER_BOT, "Cut-Bot", "MetalCutter1"}};
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.side);
        EXPECT_TRUE(Visible("MetalCutter"));
        DragOnto("MetalCutter", cut.side);
        EXPECT_EQ(TrackOf(cut.track), cut.animation);
        // The sound is read only after 0.2 s, while the track is checked right after the drop.
        world.RunFor(0.2f);
        EXPECT_THAT(Heard(), ElementsAre(cut.sound));
        // The repeat is tried on the first side of the table, while three cuts are still to come
        // and the cutter is in play. After the fourth cut the cutter is gone and could not be
        // dropped again.
        if (cut.track == DigLevelSecurityFence::TRACK_CUTTER_LEFT) {
            DragOnto("MetalCutter", "CutterLeft");
            EXPECT_EQ(Mistakes(), 4) << "a side is cut once";
        }
    }
    EXPECT_FALSE(Visible("MetalCutter"));

    DragOnto("Plunger", "Canvas");
    EXPECT_EQ(TrackOf(DigLevelSecurityFence::TRACK_PLUNGER), "Plunger");
    EXPECT_THAT(Heard(), ElementsAre("Pop"));
    EXPECT_FALSE(Visible("WallCut"));
    // The cut piece is not there when the plunger lands, but it is 0.6 s later, so it must be
    // awaited before it can be thrown away.
    world.RunFor(0.6f);
    EXPECT_TRUE(Visible("WallCut"));
    EXPECT_EQ(TrackOf(DigLevelSecurityFence::TRACK_WALL_HOLE), "Wall-Hole");
    ThrowAway("WallCut");
    EXPECT_THAT(Heard(), ElementsAre("ItemPlaced"));
    world.RunFor(0.3f);
    EXPECT_EQ(TrackOf(DigLevelSecurityFence::TRACK_WALL_HOLE), "Wall-Disappear");
    // Brackets the ending: with the 0.3 s above, the level is still open at about 3.3 s after the
    // piece is thrown away and finished at about 3.6 s.
    world.RunFor(3.0f);
    EXPECT_FALSE(Completed());
    world.RunFor(0.3f);
    EXPECT_TRUE(Completed());
    // The four are the file on the lock, the early plunger, the early cutter and the second cut on
    // the left.
    EXPECT_EQ(Mistakes(), 4);
}

class BikeFuelUpTest : public ScriptedPuzzleWorld {};

// Walks the whole chain: lid off, pistol in, payment, wipe, lid on. Three drops are made too early
// on the way, and each must count as a mistake and leave its item usable for the right moment.
TEST_F(BikeFuelUpTest, TheBikeIsFilledStepByStepAndTheLidComesBackAfterTheWipe) {
    ASSERT_NE(Play<DigLevelBikeFuelUp>("BikeFuelUp"), nullptr);
    EXPECT_EQ(TrackOf(DigLevelBikeFuelUp::TRACK_INDICATOR), "IndicatorOn");
    // The lid exists as two items. LidInitial sits on the bike and is thrown away, and
    // LidInventory is the one that is later dragged back, so it must be hidden at the start.
    EXPECT_FALSE(Visible("LidInventory"));
    DragOnto("Pistol", "Lid");
    EXPECT_EQ(Mistakes(), 1) << "the lid is still on";

    ThrowAway("LidInitial");
    world.Step();
    EXPECT_EQ(TrackOf(DigLevelBikeFuelUp::TRACK_LID), "LidOff");
    EXPECT_THAT(Heard(), ElementsAre("Cap"));
    DragOnto("Pistol", "Lid");
    EXPECT_EQ(TrackOf(DigLevelBikeFuelUp::TRACK_BIKE), "PistolIntro");
    world.RunFor(0.5f);
    EXPECT_THAT(Heard(), ElementsAre("MetalKnock0"));
    DragOnto("Money", "PistolPay");
    const float paid = engine::Time::unscaledTime();
    EXPECT_FALSE(Visible("Money"));
    EXPECT_EQ(TrackOf(DigLevelBikeFuelUp::TRACK_BIKE), "PistolFill");
    EXPECT_THAT(Heard(), ElementsAre("CoinPickup"));

    // Paid: the wipe does nothing for 2 s, while the indicator goes off.
    world.Step();
    DragOnto("Wipe", "Oil");
    EXPECT_EQ(Mistakes(), 2);
    EXPECT_TRUE(Visible("Wipe"));
    // The marks at 1.9 s and 2.1 s sit on either side of the 2 s wait. They count from the
    // payment, so the refused wipe does not shift them.
    RunUntil(paid, 1.9f);
    EXPECT_EQ(TrackOf(DigLevelBikeFuelUp::TRACK_INDICATOR), "IndicatorOff");
    RunUntil(paid, 2.1f);
    EXPECT_THAT(Heard(), ElementsAre("Doink0", "Doink1", "Doink2", "MetalKnock0"));
    DragOnto("Wipe", "Oil");
    EXPECT_EQ(TrackOf(DigLevelBikeFuelUp::TRACK_BIKE), "OilSplatClean");
    EXPECT_THAT(Heard(), ElementsAre("Wipe0"));
    world.Step();
    EXPECT_TRUE(Visible("LidInventory")) << "the lid comes back after the wipe";
    // Visible is not yet usable: the lid is refused one frame after the wipe and accepted after
    // another full second.
    DragOnto("LidInventory", "Lid");
    EXPECT_EQ(Mistakes(), 3) << "not before a second has passed";
    world.RunFor(1.0f);
    DragOnto("LidInventory", "Lid");
    EXPECT_EQ(TrackOf(DigLevelBikeFuelUp::TRACK_LID), "LidOn");
    // Not finished 0.8 s after the lid is on, finished at 1.1 s.
    world.RunFor(0.8f);
    EXPECT_FALSE(Completed());
    world.RunFor(0.3f);
    EXPECT_TRUE(Completed());
    EXPECT_EQ(Mistakes(), 3);
}

class DarkCargoContainerTest : public ScriptedPuzzleWorld {};

// Clears the container piece by piece, then opens the two locks with a different tool each. The
// table order matters, since each row expects its item to be free once the rows above it are done.
TEST_F(DarkCargoContainerTest, EachClearedPieceFreesTheNextAndEitherToolCutsEitherLock) {
    auto* script = Play<DigLevelDarkCargoContainer>("DarkCargoContainer");
    ASSERT_NE(script, nullptr);
    EXPECT_FALSE(Seen("item Lamp")) << "the lamp waits for both boxes";
    const struct {
        const char* item;
        const char* target;  // null: thrown away
        const char* heard;
    } solve[] = {{"Box0", nullptr, "Box0"},
                 {"Box1", nullptr, "Box1"},
                 {"Lamp", "LampHook", "LightOn"},
                 {"GuitarCase", nullptr, "ItemPlaced0"},
                 {"MusicCase", nullptr, "ItemPlaced1"},
                 {"Speaker1", nullptr, "ItemPlaced3"},
                 {"Speaker0", nullptr, "ItemPlaced2"},
                 {"Fridge", nullptr, "ItemPlaced1"}};
    for (const auto& step : solve) {
        SCOPED_TRACE(step.item);
        EXPECT_TRUE(Seen(std::string("item ") + step.item)) << "free to pick up now";
        if (step.target) {
            DragOnto(step.item, step.target);
        } else {
            ThrowAway(step.item);
        }
        EXPECT_FALSE(Visible(step.item));
        EXPECT_THAT(Heard(), ElementsAre(step.heard));
        world.Step();
        // The lamp needs a wait of its own because it starts the fade of the darkness: alpha is
        // still above 0 after 0.3 s and exactly 0 by 0.8 s. Unscaled time is used as the clock,
        // which keeps running while the story is paused.
        if (std::string(step.item) == "Lamp") {
            const float lit = engine::Time::unscaledTime();
            RunUntil(lit, 0.3f);
            EXPECT_GT(script->darknessAnimator->alpha, 0.f);
            RunUntil(lit, 0.8f);
            EXPECT_EQ(script->darknessAnimator->alpha, 0.f) << "the light fades in while the story is paused";
        }
    }
    EXPECT_EQ(Mistakes(), 0);

    DragOnto("Cutter", "LockBottom");
    EXPECT_EQ(TrackOf(DigLevelDarkCargoContainer::TRACK_LOCK_BOT), "LockBot");
    EXPECT_THAT(Heard(), ElementsAre("Cut0"));
    // The crowbar fails here only because the bottom lock is already cut. It opens the top lock in
    // the next drop.
    DragOnto("Crowbar", "LockBottom");
    EXPECT_EQ(Mistakes(), 1) << "that lock is open";
    DragOnto("Crowbar", "LockTop");
    EXPECT_EQ(TrackOf(DigLevelDarkCargoContainer::TRACK_LOCK_TOP), "LockTop");
    EXPECT_THAT(Heard(), ElementsAre("Cut1"));
    // Times the ending from the second lock: the door is opening by 1.0 s, the level is not
    // finished at 2.1 s and is finished by 2.35 s.
    const float opened = engine::Time::unscaledTime();
    RunUntil(opened, 1.0f);
    EXPECT_EQ(TrackOf(DigLevelDarkCargoContainer::TRACK_DOOR), "DoorOpen");
    EXPECT_THAT(Heard(), ElementsAre("DoorOpen"));
    RunUntil(opened, 2.1f);
    EXPECT_FALSE(Completed());
    RunUntil(opened, 2.35f);
    EXPECT_TRUE(Completed());
}

class FrenchWindowTest : public ScriptedPuzzleWorld {};

// Plays the solved order: pots away, right window open, left window closed, bone to the dog,
// scissors to the bush, right window closed. The waits matter because the bone, the scissors and
// the second hand appear only some time after the step before them.
TEST_F(FrenchWindowTest, OneHandOpensTheRightWindowAndClosesTheLeftTheOtherClosesTheRight) {
    ASSERT_NE(Play<DigLevelFrenchWindow>("FrenchWindow"), nullptr);
    using W = DigLevelFrenchWindow;
    EXPECT_EQ(TrackOf(W::TRACK_WINDOW_LEFT), "DoorLeft/Idle");
    EXPECT_EQ(TrackOf(W::TRACK_WINDOW_RIGHT), "DoorRight/Idle");
    DragOnto("HandWindow0", "WindowRightLeftHandle");
    EXPECT_EQ(Mistakes(), 1) << "the pots are in the way";
    ThrowAway("PotGreen");
    ThrowAway("PotFlowers");
    EXPECT_THAT(Heard(), ElementsAre("Pop", "Pop"));

    DragOnto("HandWindow0", "WindowRightLeftHandle");
    world.Step();
    const float opened = engine::Time::unscaledTime();
    // The first hand must survive this drop, as it is needed again for the left window. It
    // disappears only after that second use.
    EXPECT_TRUE(Visible("HandWindow0"));
    EXPECT_EQ(TrackOf(W::TRACK_WINDOW_RIGHT), "DoorRight/Open");
    EXPECT_EQ(TrackOf(W::TRACK_POODLE), "Poodle/Appear");
    EXPECT_THAT(Heard(), ElementsAre("DoorOpen"));
    DragOnto("HandWindow0", "WindowRightLeftHandle");
    EXPECT_EQ(Mistakes(), 2) << "that window is open already";
    RunUntil(opened, 1.8f);
    EXPECT_EQ(TrackOf(W::TRACK_POODLE), "Poodle/Idle");
    EXPECT_THAT(Heard(), ElementsAre("DogBark"));

    DragOnto("HandWindow0", "WindowLeft");
    world.Step();
    const float closed = engine::Time::unscaledTime();
    EXPECT_EQ(TrackOf(W::TRACK_WINDOW_LEFT), "DoorLeft/Close");
    EXPECT_THAT(Heard(), ElementsAre("DoorKnock0"));
    EXPECT_FALSE(Visible("HandWindow0"));
    // Two marks around the bone's delay of 0.28 s: hidden at 0.2 s, shown at 0.35 s.
    RunUntil(closed, 0.2f);
    EXPECT_FALSE(Visible("Bone"));
    RunUntil(closed, 0.35f);
    EXPECT_TRUE(Visible("Bone")) << "0.28 s after the left window closes";

    DragOnto("Bone", "Dog");
    world.Step();
    const float fed = engine::Time::unscaledTime();
    EXPECT_EQ(TrackOf(W::TRACK_POODLE), "Poodle/Disappear");
    // The scissors come between 1.35 s and 1.5 s after the dog is fed, and the second hand is
    // there by the later mark.
    RunUntil(fed, 1.35f);
    EXPECT_FALSE(Visible("Scissors"));
    EXPECT_THAT(Heard(), ElementsAre("Pop", "Whip"));
    RunUntil(fed, 1.5f);
    EXPECT_TRUE(Visible("Scissors"));
    EXPECT_TRUE(Visible("HandWindow1"));
    DragOnto("HandWindow1", "WindowRightRightHandle");
    EXPECT_EQ(Mistakes(), 3) << "the bush first";
    DragOnto("Scissors", "Bush");
    world.Step();
    EXPECT_EQ(TrackOf(W::TRACK_WINDOW_RIGHT), "DoorRight/Bush");
    DragOnto("HandWindow1", "WindowRightRightHandle");
    world.Step();
    const float done = engine::Time::unscaledTime();
    EXPECT_EQ(TrackOf(W::TRACK_WINDOW_RIGHT), "DoorRight/Close");
    EXPECT_THAT(Heard(), ElementsAre("Cut", "DoorKnock1"));
    RunUntil(done, 1.6f);
    EXPECT_FALSE(Completed());
    RunUntil(done, 1.8f);
    EXPECT_TRUE(Completed());
}

class CableManagementTest : public ScriptedPuzzleWorld {};

// The lid, then the white wire, then the five coloured wires, then the small lid: each stage
// unlocks the next, and only the order within the five is free.
TEST_F(CableManagementTest, TheWhiteWireGoesBeforeTheFiveArePluggedInAnyOrder) {
    auto* script = Play<DigLevelCableManagement>("CableManagement");
    ASSERT_NE(script, nullptr);
    EXPECT_FALSE(Seen("item WireWhite")) << "under the big lid";
    ThrowAway("HugeBoxLid");
    world.Step();
    EXPECT_THAT(Heard(), ElementsAre("MetalMoved1"));
    // The five wires are already in view once the lid is off, yet they cannot be plugged in until
    // the white one is gone. Being visible does not mean a drop will be accepted.
    for (const char* wire : {"WirePurple", "WireBlue", "WireGreen", "WireYellow", "WireRed"})
        EXPECT_TRUE(Visible(wire)) << wire;
    DragOnto("WireRed", "SocketRed");
    EXPECT_EQ(Mistakes(), 1) << "the white wire is in the way";
    EXPECT_TRUE(Visible("WireRed"));
    ThrowAway("WireWhite");
    world.Step();
    EXPECT_THAT(Heard(), ElementsAre("ItemPlaced0"));

    using C = DigLevelCableManagement;
    const struct {
        const char* colour;
        int track;
        const char* heard;
    } plugs[] = {{"Red", C::TRACK_WIRE_RED, "ItemPlaced3"},
                 {"Blue", C::TRACK_WIRE_BLUE, "ItemPlaced2"},
                 {"Yellow", C::TRACK_WIRE_YELLOW, "ItemPlaced3"},
                 {"Purple", C::TRACK_WIRE_PURPLE, "ItemPlaced0"},
                 {"Green", C::TRACK_WIRE_GREEN, "ItemPlaced3"}};
    for (const auto& plug : plugs) {
        SCOPED_TRACE(plug.colour);
        // Checked before each plug, including the fifth, so the small lid may not show up while a
        // wire is still loose.
        EXPECT_FALSE(Visible("BoxLid"));
        DragOnto(std::string("Wire") + plug.colour, std::string("Socket") + plug.colour);
        world.Step();
        EXPECT_FALSE(Visible(std::string("Wire") + plug.colour));
        EXPECT_EQ(TrackOf(plug.track), plug.colour);
        EXPECT_THAT(Heard(), ElementsAre(plug.heard));
    }
    world.Step();
    // BoxLid is the item the player drags, while script->boxLid is the object that shows the lid
    // in its place. The second stays inactive until the first is dropped.
    EXPECT_FALSE(script->boxLid->activeSelf());
    DragOnto("BoxLid", "BoxLidPlace");
    world.Step();
    EXPECT_TRUE(script->boxLid->activeSelf());
    EXPECT_THAT(Heard(), ElementsAre("MetalMoved1"));
    world.RunFor(0.9f);
    EXPECT_FALSE(Completed());
    world.RunFor(0.2f);
    EXPECT_TRUE(Completed());
    EXPECT_EQ(Mistakes(), 1);
}

class GarbageSortTest : public ScriptedPuzzleWorld {};

TEST_F(GarbageSortTest, PlasticAndMetalsGoAnyTimeTheOrganicWasteAfterThePaper) {
    ASSERT_NE(Play<DigLevelGarbageSort>("GarbageSort"), nullptr);
    using G = DigLevelGarbageSort;
    DragOnto("Organic", "BinOrganic");
    EXPECT_EQ(Mistakes(), 1) << "the paper is still there";
    EXPECT_TRUE(Visible("Organic"));
    // The rows with a bin are dragged and checked on their track. Paper goes before Organic, since
    // the organic waste was refused above while the paper was there.
    const struct {
        const char* item;
        const char* bin;  // null: thrown away
        int track;
        const char* animation;
        const char* heard;
    } solve[] = {{"Plastic", "BinPlastic", G::TRACK_PLASTIC, "Plastic", "Trash"},
                 {"Metals", "BinMetals", G::TRACK_METALS, "Metals", "Trash"},
                 {"Paper", nullptr, -1, nullptr, "Swoosh"},
                 {"Organic", "BinOrganic", G::TRACK_ORGANIC, "Organic", "Trash"}};
    for (const auto& step : solve) {
        SCOPED_TRACE(step.item);
        // Paper's row has a null bin, a track of -1 and a null animation, so those last two may be
        // read only in this branch.
        if (step.bin) {
            DragOnto(step.item, step.bin);
            EXPECT_EQ(TrackOf(step.track), step.animation);
        } else {
            ThrowAway(step.item);
        }
        world.Step();
        EXPECT_FALSE(Visible(step.item));
        EXPECT_THAT(Heard(), ElementsAre(step.heard));
    }
    world.RunFor(0.9f);
    EXPECT_FALSE(Completed());
    world.RunFor(0.2f);
    EXPECT_TRUE(Completed());
    EXPECT_EQ(Mistakes(), 1);
}

class SeagullFeastTest : public ScriptedPuzzleWorld {};

TEST_F(SeagullFeastTest, AnyThreeFoodsTakeTheSeagullThroughItsStages) {
    ASSERT_NE(Play<DigLevelSeagullFeast>("SeagullFeast"), nullptr);
    EXPECT_EQ(TrackOf(0), "Stage0Idle");
    // One row per feeding: the animation expected right after the bite, and the one expected 0.7 s
    // later. The last row names Stage3Intro twice because the third intro is still on the track at
    // that point.
    const struct {
        const char* food;
        const char* intro;
        const char* idle;
    } feedings[] = {{"Fish", "Stage1Intro", "Stage1Idle"},
                    {"Chips", "Stage2Intro", "Stage2Idle"},
                    {"Sandwich", "Stage3Intro", "Stage3Intro"}};
    for (const auto& feeding : feedings) {
        SCOPED_TRACE(feeding.food);
        DragOnto(feeding.food, "Seagull");
        EXPECT_EQ(TrackOf(0), feeding.intro) << "the intro replaces the idle at once";
        EXPECT_FALSE(Visible(feeding.food));
        EXPECT_THAT(Heard(), ElementsAre("Bite"));
        world.RunFor(0.7f);
        EXPECT_EQ(TrackOf(0), feeding.idle);
    }
    // Recovers the time of the last bite, since the loop has already run 0.7 s past it. The mark
    // at 2.7 s is therefore about 2 s further on.
    const float fed = engine::Time::unscaledTime() - 0.7f;
    RunUntil(fed, 2.7f);
    EXPECT_THAT(Heard(), ElementsAre("SeagullHappy", "SeagullJump"));
    RunUntil(fed, 5.4f);
    EXPECT_FALSE(Completed());
    RunUntil(fed, 5.65f);
    EXPECT_TRUE(Completed());
    EXPECT_EQ(Mistakes(), 0);
}

class BowlingBallsTest : public ScriptedPuzzleWorld {};

TEST_F(BowlingBallsTest, BallsGoOnTheirOwnRacksSomeOnlyAfterOthers) {
    ASSERT_NE(Play<DigLevelBowlingBalls>("BowlingBalls"), nullptr);
    DragOnto("Blue11", "RackBlue11");
    EXPECT_EQ(Mistakes(), 1) << "the shoes are in the way";
    // Red11 is dropped while Red15's rack is still empty, so the refusal comes from the ball being
    // the wrong one and not from the rack being taken.
    DragOnto("Red11", "RackRed15");
    EXPECT_EQ(Mistakes(), 2) << "another ball's rack, while that rack waits";
    // The tooEarly ball is tried just before the row's own step and must be refused. Blue8 is
    // refused, Red15 is placed, and Blue8 is then accepted in the next row; Yellow8 does the same
    // for Green11. Green8 is refused while the shoes are there and goes in two rows after they
    // leave.
    const struct {
        const char* ball;  // "Shoes" is thrown away
        const char* heard;
        const char* tooEarly;  // a ball refused before this step, or null
    } solve[] = {{"Red15", "ItemPlaced2", "Blue8"},    {"Blue8", "ItemPlaced2", nullptr},
                 {"Shoes", "Pop", "Green8"},           {"Blue11", "ItemPlaced0", nullptr},
                 {"Green8", "ItemPlaced1", nullptr},   {"Yellow8", "ItemPlaced0", "Green11"},
                 {"Green11", "ItemPlaced1", nullptr},  {"Purple8", "ItemPlaced3", nullptr},
                 {"Yellow11", "ItemPlaced0", nullptr}, {"Purple15", "ItemPlaced3", nullptr},
                 {"Red11", "ItemPlaced1", nullptr}};
    int mistakes = 2;
    for (const auto& step : solve) {
        SCOPED_TRACE(step.ball);
        if (step.tooEarly) {
            DragOnto(step.tooEarly, std::string("Rack") + step.tooEarly);
            // Raises the expected total before comparing, so each refusal must add exactly one.
            // Starting at 2, the three early balls bring it to 5 by the end.
            EXPECT_EQ(Mistakes(), ++mistakes);
        }
        const std::string ball = step.ball;
        if (ball == "Shoes") {
            ThrowAway(ball);
        } else {
            // Each ball has a twin named after it, such as Red15OnRack, that stands for the placed
            // ball. It must be inactive before the drop and active after it, while the dragged
            // item disappears.
            EXPECT_FALSE(Get<engine::Transform>(ball + "OnRack")->gameObject()->activeSelf());
            DragOnto(ball, "Rack" + ball);
        }
        world.Step();
        EXPECT_FALSE(Visible(ball));
        EXPECT_THAT(Heard(), ElementsAre(step.heard));
        if (ball != "Shoes") {
            EXPECT_TRUE(Get<engine::Transform>(ball + "OnRack")->gameObject()->activeSelf());
        }
    }
    // The level must not finish in the frame the last ball lands: it is still open after 0.9 s and
    // finished after 1.1 s.
    world.RunFor(0.9f);
    EXPECT_FALSE(Completed());
    world.RunFor(0.2f);
    EXPECT_TRUE(Completed());
    EXPECT_EQ(Mistakes(), mistakes);
}

}  // namespace
