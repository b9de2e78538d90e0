// The puzzles in which one tool serves two or more targets, played from their templates: the
// solved order, the tool staying in play until its last side, and the drops that come too early.
#include <gmock/gmock.h>

#include "game/DragItemGame/Levels/GjSaunaMonster/DigLevelGjSaunaMonster.h"
#include "game/DragItemGame/Levels/GjTitCake/DigLevelGjTitCake.h"
#include "game/DragItemGame/Levels/RedCarpetPiranha/DigLevelRedCarpetPiranha.h"
#include "game/DragItemGame/Levels/ZbCupcakeFiasco/DigLevelZbCupcakeFiasco.h"
#include "tests/game/DragItemGame/ScriptedPuzzleWorld.h"

namespace {

using game::DigLevelGjSaunaMonster;
using game::DigLevelGjTitCake;
using game::DigLevelRedCarpetPiranha;
using game::DigLevelZbCupcakeFiasco;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Step = puzzletest::ScriptedPuzzleWorld::Step;
using ToolPuzzleWorld = puzzletest::ScriptedPuzzleWorld;

class GjTitCakeTest : public ToolPuzzleWorld {};

TEST_F(GjTitCakeTest, DoorsFreeTheToppingsAndEachCakeTakesCreamBeforeCherryAndSprinkles) {
    ASSERT_NE(Play<DigLevelGjTitCake>("GjTitCake"), nullptr);
    for (const char* topping : {"WhippedCream", "Cherry", "Sprinkles"}) {
        // The toppings are Visible from the start, so that check cannot show whether one is in
        // reach. The missing "item" entry in Seen is what tells that a door still hides it.
        EXPECT_FALSE(Seen(std::string("item ") + topping)) << topping << " is behind a cupboard door";
        EXPECT_TRUE(Visible(topping));
    }
    using T = DigLevelGjTitCake;
    // The five wrong drops are cream while the left junk is in the way, cream on a cake that has
    // it, Cherry behind CupJunkRight, Cherry on a cake without cream, and Sprinkles on a cake that
    // has them. The left cake takes sprinkles before the cherry and the right one the reverse, so
    // after the cream the order is free.
    const int mistakes = Solve({
        {"CupboardDoorLeft", nullptr, "Box0", -1, nullptr},
        {"CupJunkLeft", nullptr, "Pop", -1, nullptr, "WhippedCream>CakeLeft"},
        {"WhippedCream", "CakeLeft", "Pop", T::TRACK_CREAM_LEFT, "TitLeft/Cream", nullptr, true},
        {"CupboardDoorRight", nullptr, "Box1", -1, nullptr, "WhippedCream>CakeLeft"},
        {"Sprinkles", "CakeLeft", "ItemPut0", T::TRACK_SPRINKLE_LEFT, "TitLeft/Sprinkle", "Cherry>CakeRight",
         true},
        {"CupJunkRight", nullptr, "Pop", -1, nullptr},
        {"WhippedCream", "CakeRight", "Pop", T::TRACK_CREAM_RIGHT, "TitRight/Cream", "Cherry>CakeRight",
         true},
        {"Cherry", "CakeRight", "Pop", T::TRACK_CHERRY_RIGHT, "TitRight/Cherry", nullptr, true},
        {"Cherry", "CakeLeft", "Pop", T::TRACK_CHERRY_LEFT, "TitLeft/Cherry", "Sprinkles>CakeLeft", true},
        {"Sprinkles", "CakeRight", "ItemPut1", T::TRACK_SPRINKLE_RIGHT, "TitRight/Sprinkle", nullptr, true},
    });
    EXPECT_EQ(mistakes, 5);
    ExpectCompletedAfter(1.2f);
    // Even the second use of a topping does not remove it, unlike the cucumber slices below.
    for (const char* topping : {"WhippedCream", "Cherry", "Sprinkles"})
        EXPECT_TRUE(Visible(topping)) << topping;
}

class GjSaunaMonsterTest : public ToolPuzzleWorld {};

TEST_F(GjSaunaMonsterTest, TheCutCucumberGivesASliceToEachEyeWhileTheFaceTakesCreamThenMask) {
    ASSERT_NE(Play<DigLevelGjSaunaMonster>("GjSaunaMonster"), nullptr);
    using S = DigLevelGjSaunaMonster;
    EXPECT_EQ(TrackOf(S::TRACK_MAIN), "Idle");
    EXPECT_FALSE(Visible("CucumberSlice0"));
    // The mask is tried before the cream and refused, though the face accepts it later, so it is
    // the order that is checked. The second wrong drop puts CucumberSlice1 on the eye that
    // CucumberSlice0 has filled.
    const int mistakes = Solve({
        {"CreamTube", "Face", "SpongeClean0", S::TRACK_CREAM_TUBE, "CreamTube", "FaceMask>Face"},
        {"Knife", "CuttingBoard", "Cut", S::TRACK_KNIFE, "Knife"},
        {"CucumberSlice0", "EyeLeft", "Pop", S::TRACK_CUCUMBER_SLICE_LEFT, "CucumberSlice-L"},
        {"CucumberSlice1", "EyeRight", "Pop", S::TRACK_CUCUMBER_SLICE_RIGHT, "CucumberSlice-R",
         "CucumberSlice1>EyeLeft"},
    });
    EXPECT_EQ(TrackOf(S::TRACK_CUCUMBER), "Cucumber");
    EXPECT_EQ(TrackOf(S::TRACK_JAY), "Cream");
    DragOnto("FaceMask", "Face");
    // This drop is made outside Solve, so its time is kept in a local. Counted from it, JaySuccess
    // comes between 0.2 and 0.35 s and completion between 1.2 and 1.4 s.
    const float masked = engine::Time::unscaledTime();
    world.Step();
    EXPECT_EQ(TrackOf(S::TRACK_JAY), "Mask");
    EXPECT_EQ(TrackOf(S::TRACK_HAND_MASK), "HandMask");
    EXPECT_THAT(Heard(), ElementsAre("Pop"));
    RunUntil(masked, 0.2f);
    EXPECT_THAT(Heard(), IsEmpty());
    RunUntil(masked, 0.35f);
    EXPECT_THAT(Heard(), ElementsAre("JaySuccess"));
    RunUntil(masked, 1.2f);
    EXPECT_FALSE(Completed());
    RunUntil(masked, 1.4f);
    EXPECT_TRUE(Completed());
    EXPECT_EQ(Mistakes(), mistakes);
    EXPECT_EQ(mistakes, 2);
}

TEST_F(GjSaunaMonsterTest, EitherSliceFitsEitherEyeAndThePlacedOneIsUsedUp) {
    Play<DigLevelGjSaunaMonster>("GjSaunaMonster");
    DragOnto("Knife", "CuttingBoard");
    world.Step();
    world.Step();
    // The rest of the test drags the slices, so it stops here if the cut has not brought them out.
    ASSERT_TRUE(Visible("CucumberSlice1"));
    DragOnto("CucumberSlice1", "EyeLeft");
    world.Step();
    // Track and animation follow the eye and not the slice: slice 1 plays the left one here, slice
    // 0 the right one below.
    EXPECT_EQ(TrackOf(DigLevelGjSaunaMonster::TRACK_CUCUMBER_SLICE_LEFT), "CucumberSlice-L");
    EXPECT_FALSE(Visible("CucumberSlice1"));
    DragOnto("CucumberSlice0", "EyeLeft");
    // A refused slice is not used up; the same one goes on the right eye next.
    EXPECT_EQ(Mistakes(), 1) << "that eye has its slice";
    DragOnto("CucumberSlice0", "EyeRight");
    world.Step();
    EXPECT_EQ(TrackOf(DigLevelGjSaunaMonster::TRACK_CUCUMBER_SLICE_RIGHT), "CucumberSlice-R");
    EXPECT_FALSE(Visible("CucumberSlice0"));
}

class ZbCupcakeFiascoTest : public ToolPuzzleWorld {};

TEST_F(ZbCupcakeFiascoTest, HandsInThenTheCupsBreakAndEachToolWorksBothSidesBeforeItGoes) {
    ASSERT_NE(Play<DigLevelZbCupcakeFiasco>("ZbCupcakeFiasco"), nullptr);
    using Z = DigLevelZbCupcakeFiasco;
    for (const char* tool : {"Scissors", "Bucket", "PaintBrush"}) EXPECT_FALSE(Visible(tool)) << tool;
    // Tracks are named by the arm that receives the hand: HandRight on ArmLeft plays HandL on
    // TRACK_HAND_LEFT. The same two tracks later carry the cups breaking and coming off.
    Solve({
        {"HandRight", "ArmLeft", "Cloth0", Z::TRACK_HAND_LEFT, "HandL"},
        {"HandLeft", "ArmRight", "Cloth0", Z::TRACK_HAND_RIGHT, "HandR"},
    });
    // Kept in a local because the next Solve moves dropped on to its own drops.
    const float handsIn = dropped;
    RunUntil(handsIn, 0.75f);
    EXPECT_EQ(TrackOf(Z::TRACK_HAND_RIGHT), "CupBreakR");
    EXPECT_EQ(TrackOf(Z::TRACK_HAND_LEFT), "CupBreakL");
    EXPECT_THAT(Heard(), ElementsAre("Cloth1"));
    RunUntil(handsIn, 4.0f);
    // The cups have broken by 0.75 s, so 3.4 s later is 4.15 s at the latest, which fits between
    // this check at 4.0 s and the next at 4.2 s.
    EXPECT_FALSE(Visible("Scissors")) << "3.4 s after the cups break";
    EXPECT_THAT(Heard(), ElementsAre("ZumblerooKhe", "ClothRip", "ZumblerooOhh"));
    RunUntil(handsIn, 4.2f);
    for (const char* tool : {"Scissors", "Bucket", "PaintBrush"}) EXPECT_TRUE(Visible(tool)) << tool;

    // Scissors and brush carry the stay flag on their first use and not on the second, so each is
    // expected to go once both sides are done. The refused drops are the bucket before the cups
    // are off, the scissors on a cup already removed, and the brush before the wash.
    const int mistakes = Solve({
        {"Scissors", "CupRight", "Cut0", Z::TRACK_HAND_RIGHT, "CupRemoveR", "Bucket>Wash", true},
        {"Scissors", "CupLeft", "Cut1", Z::TRACK_HAND_LEFT, "CupRemoveL", "Scissors>CupRight"},
        {"Bucket", "Wash", "Pop", Z::TRACK_BUCKET, "CupBucket", "PaintBrush>PaintLeft"},
        {"PaintBrush", "PaintLeft", "Paint1", Z::TRACK_BRUSH_LEFT, "CupBrushL", nullptr, true},
        {"PaintBrush", "PaintRight", "Paint0", Z::TRACK_BRUSH_RIGHT, "CupBrushR"},
    });
    EXPECT_EQ(mistakes, 3);
    RunUntil(dropped, 0.42f);
    EXPECT_THAT(Heard(), IsEmpty());
    RunUntil(dropped, 0.6f);
    EXPECT_THAT(Heard(), ElementsAre("ZumblerooHaha"));
    ExpectCompletedAfter(1.5f);
}

class RedCarpetPiranhaTest : public ToolPuzzleWorld {};

TEST_F(RedCarpetPiranhaTest, TheStickChasesThreePiranhasThenTheRatIsColouredAndTrimmedOnBothSides) {
    ASSERT_NE(Play<DigLevelRedCarpetPiranha>("RedCarpetPiranha"), nullptr);
    using R = DigLevelRedCarpetPiranha;
    // The animation name is built from the track constant, so TRACK_PIRANHA0 to TRACK_PIRANHA2
    // must have the values 0 to 2.
    for (int k : {R::TRACK_PIRANHA0, R::TRACK_PIRANHA1, R::TRACK_PIRANHA2})
        EXPECT_EQ(TrackOf(k), "Piranha" + std::to_string(k) + "/Idle");
    // Rat is refused twice, the second time with only Piranha1 left, so all three must be chased
    // off first. Paint is refused until the rat is on its spot, and Trimmer until that side is
    // coloured. A chased piranha does not take the stick again.
    const int mistakes = Solve({
        {"Stick", "Piranha2", "Pop", R::TRACK_PIRANHA2, "Piranha2/Disappear", "Rat>RatSpot", true},
        {"Stick", "Piranha0", "Pop", R::TRACK_PIRANHA0, "Piranha0/Disappear", "Stick>Piranha2", true},
        {"LoosePiranha", nullptr, "Pop", -1, nullptr},
        {"Stick", "Piranha1", "Pop", R::TRACK_PIRANHA1, "Piranha1/Disappear", "Rat>RatSpot"},
        {"Rat", "RatSpot", "Pop", R::TRACK_RAT, "Rat/Appear", "Paint>FurLeft"},
        {"Paint", "FurRight", "SpongeClean1", R::TRACK_RAT_RIGHT, "Rat/Right-Colored", "Trimmer>FurRight",
         true},
        {"Paint", "FurLeft", "SpongeClean0", R::TRACK_RAT_LEFT, "Rat/Left-Colored"},
        {"Trimmer", "FurLeft", "Trimmer", R::TRACK_RAT_LEFT, "Rat/Left-Cut", nullptr, true},
        {"Trimmer", "FurRight", "Trimmer", R::TRACK_RAT_RIGHT, "Rat/Right-Cut"},
    });
    EXPECT_EQ(mistakes, 5);
    // The fur sides play on tracks of their own, so TRACK_RAT idles through the colouring and
    // trimming until Disappear starts, between 0.52 and 0.7 s after the last trim.
    EXPECT_EQ(TrackOf(R::TRACK_RAT), "Rat/Idle") << "the rat idles after it appears";
    RunUntil(dropped, 0.52f);
    EXPECT_EQ(TrackOf(R::TRACK_RAT), "Rat/Idle");
    RunUntil(dropped, 0.7f);
    EXPECT_EQ(TrackOf(R::TRACK_RAT), "Rat/Disappear");
    RunUntil(dropped, 0.82f);
    EXPECT_THAT(Heard(), IsEmpty());
    RunUntil(dropped, 1.0f);
    EXPECT_THAT(Heard(), ElementsAre("Swoosh"));
    ExpectCompletedAfter(2.3f);
}

}  // namespace
