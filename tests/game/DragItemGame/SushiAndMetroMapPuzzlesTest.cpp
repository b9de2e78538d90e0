// The sushi plate and the metro map puzzles played from their templates: chains that run side by
// side in any interleaving, one knife shared by three cuts, and a decoy piece that fits nowhere.
#include <gmock/gmock.h>

#include "game/DragItemGame/Levels/SushiMatch/DigLevelSushiMatch.h"
#include "game/DragItemGame/Levels/TokyoMetroMap/DigLevelTokyoMetroMap.h"
#include "tests/game/DragItemGame/ScriptedPuzzleWorld.h"

namespace {

using game::DigLevelSushiMatch;
using game::DigLevelTokyoMetroMap;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The fixture adds one helper for the hint checks; playing, dragging and the clock come from
// ScriptedPuzzleWorld.
class PlateAndMapPuzzleTest : public puzzletest::ScriptedPuzzleWorld {
protected:
    // Gives the item of the controller's suggested pair, or an empty string when there is no
    // suggestion, so a comparison with a name fails instead of reading through an empty hint.
    std::string HintedItem() {
        auto hint = controller->EvalNextHintPlacement();
        return hint ? hint->first->gameObject()->name() : "";
    }
};

TEST_F(PlateAndMapPuzzleTest, SushiChainsInterleaveAndTheSharedKnifeLeavesASecondAfterTheLastPlacement) {
    ASSERT_NE(Play<DigLevelSushiMatch>("SushiMatch"), nullptr);
    EXPECT_EQ(HintedItem(), "Daikon") << "the first chain's pair is hinted first";
    for (const char* hidden : {"FishGreenCut", "FishBlueCut", "KiwiCut", "PanBakedEggs"})
        EXPECT_FALSE(Visible(hidden));
    DragOnto("Knife", "PlateDaikon");
    EXPECT_EQ(Mistakes(), 1) << "the knife cuts, it is not served";
    // The rows jump between chains but keep the order inside each one: the kiwi is cut before
    // KiwiCut is served. A row's sixth field is a wrong drop tried before its right one, and the
    // flag after it is set where the dragged item must stay, as the knife does.
    const int mistakes = Solve({
        {"Daikon", "PlateDaikon", "ItemPlaced0", -1, nullptr, "KiwiFull>PlateKiwiCut", false,
         "OnPlateDaikon"},
        {"Knife", "CutKiwi", "Cut0", -1, nullptr, "Pan>PlatePanBakedEgg", true, "KiwiCut"},
        {"Squid", "PlateSquid", "ItemPlaced1", -1, nullptr, nullptr, false, "OnPlateSquid"},
        {"Knife", "CutFishGreen", "Cut0", -1, nullptr, "Knife>FryEgg", true, "FishGreenCut"},
        {"Egg", "FryEgg", "ItemPlaced2", -1, nullptr, "FishBlueFull>PlateFishBlueCut", false, "PanBakedEggs"},
        {"KiwiCut", "PlateKiwiCut", "ItemPlaced1", -1, nullptr, nullptr, false, "OnPlateKiwiCut"},
        {"PanBakedEggs", "PlatePanBakedEgg", "ItemPlaced1", -1, nullptr, nullptr, false,
         "OnPlatePanBakedEgg"},
        {"Knife", "CutFishBlue", "Cut1", -1, nullptr, "Knife>CutKiwi", true, "FishBlueCut"},
        {"FishGreenCut", "PlateFishGreenCut", "ItemPlaced3", -1, nullptr, nullptr, false,
         "OnPlateFishGreenCut"},
        {"FishBlueCut", "PlateFishBlueCut", "ItemPlaced3", -1, nullptr, nullptr, false, "OnPlateFishBlueCut"},
    });
    // One mistake from the knife on the plate and five wrong drops in the rows make 6. One of the
    // five is the knife on CutKiwi again: a finished cut takes no second one.
    EXPECT_EQ(mistakes, 6);
    for (const char* replaced : {"FishGreenFull", "FishBlueFull", "KiwiFull", "Pan"})
        EXPECT_FALSE(Visible(replaced)) << replaced << " gave way to what it became";
    // The time runs from the last drop, FishBlueCut on its plate, and not from the last cut.
    RunUntil(dropped, 0.9f);
    EXPECT_TRUE(Visible("Knife")) << "the knife stays until the plate is done";
    EXPECT_FALSE(Completed());
    RunUntil(dropped, 1.1f);
    EXPECT_FALSE(Visible("Knife"));
    EXPECT_TRUE(Completed());
    EXPECT_EQ(Mistakes(), mistakes);
}

TEST_F(PlateAndMapPuzzleTest, OnlyTheBakedEggsPanGoesOnThePlate) {
    Play<DigLevelSushiMatch>("SushiMatch");
    DragOnto("Pan", "FryEgg");
    DragOnto("Pan", "PlatePanBakedEgg");
    EXPECT_EQ(Mistakes(), 2) << "the empty pan fits nowhere";
    DragOnto("Egg", "FryEgg");
    world.Step();
    EXPECT_FALSE(Visible("Pan"));
    DragOnto("PanBakedEggs", "PlatePanBakedEgg");
    world.Step();
    EXPECT_TRUE(Active("OnPlatePanBakedEgg"));
    EXPECT_EQ(Mistakes(), 2);
}

TEST_F(PlateAndMapPuzzleTest, SixMapPiecesInAnyOrderThenTheMarkerWhileTheDecoyFitsNowhere) {
    ASSERT_NE(Play<DigLevelTokyoMetroMap>("TokyoMetroMap"), nullptr);
    // The hint names MapPiece0, yet play starts with MapPiece3: a hint is a suggestion and not an
    // order.
    EXPECT_EQ(HintedItem(), "MapPiece0");
    EXPECT_FALSE(Visible("Marker"));
    // Three of the four wrong drops offer MapPieceOdd to a slot whose own piece has not arrived,
    // so even an empty slot refuses it. The fourth tries MapPiece0 in slot 4.
    const int mistakes = Solve({
        {"MapPiece3", "MapSlot3", "Pop", 3, "Piece3", "MapPieceOdd>MapSlot3"},
        {"MapPiece0", "MapSlot0", "Pop", 0, "Piece0", "MapPiece0>MapSlot4"},
        {"MapPiece5", "MapSlot5", "Pop", 5, "Piece5"},
        {"MapPiece1", "MapSlot1", "Pop", 1, "Piece1", "MapPieceOdd>MapSlot1"},
        {"MapPiece4", "MapSlot4", "Pop", 4, "Piece4"},
        {"MapPiece2", "MapSlot2", "Pop", 2, "Piece2", "MapPieceOdd>MapSlot2", false, "Marker"},
    });
    EXPECT_EQ(mistakes, 4);
    EXPECT_FALSE(Visible("MapPieceOdd")) << "the decoy goes once the map is whole";
    DragOnto("Marker", "WholeMap");
    // DragOnto is called outside Solve, so the test stamps the drop time itself; otherwise the
    // waits below would count from the last map piece.
    dropped = engine::Time::unscaledTime();
    world.Step();
    EXPECT_EQ(TrackOf(DigLevelTokyoMetroMap::TRACK_MARKER), "Marker");
    EXPECT_FALSE(Visible("Marker"));
    RunUntil(dropped, 0.2f);
    // Heard gives the sounds since it was last read, so each check covers one interval: ItemPut1
    // falls between 0.2 and 0.4 s, Pencil between 0.4 and 0.6 s.
    EXPECT_THAT(Heard(), IsEmpty());
    RunUntil(dropped, 0.4f);
    EXPECT_THAT(Heard(), ElementsAre("ItemPut1"));
    RunUntil(dropped, 0.6f);
    EXPECT_THAT(Heard(), ElementsAre("Pencil"));
    ExpectCompletedAfter(3.5f);
    EXPECT_EQ(Mistakes(), mistakes);
}

}  // namespace
