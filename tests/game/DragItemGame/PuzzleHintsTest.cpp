// Hints of every puzzle template: each one shows a move the player can make now, and following
// the hints alone solves the puzzle without a single mistake.
#include <gmock/gmock.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "game/Common/DragItemGame/DragItemGameTutorEffects.h"
#include "game/Common/DragItemGame/DragItemGameUi.h"
#include "tests/game/DragItemGame/ScriptedPuzzleWorld.h"

namespace {

class PuzzleHintsTest : public puzzletest::ScriptedPuzzleWorld {
protected:
    // The hinted item's name once a hint is ready (a step may begin after a delay), "" when none
    // comes within a few seconds.
    std::string AwaitHint() {
        for (int i = 0; i < 40; ++i) {
            if (auto hint = controller->EvalNextHintPlacement()) return hint->first->gameObject()->name();
            if (controller->IsLevelCompleted()) return "";
            world.RunFor(0.25f);
        }
        return "";
    }
};

TEST_F(PuzzleHintsTest, FollowingTheHintsAloneSolvesEveryPuzzle) {
    const auto dir =
        std::filesystem::path(test::World::DataPath("../../content")) / "Resources/DragItemGame/Levels";
    int puzzles = 0;
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
        if (!file.is_regular_file() || file.path().extension() != ".json") continue;
        const std::string name = file.path().stem().string();
        SCOPED_TRACE(name);
        StartPuzzle(Template<game::DragItemBaseLevel>("DragItemGame/Levels/" + name));
        world.Step();
        int moves = 0;
        while (!controller->IsLevelCompleted() && moves < 80) {
            const std::string item = AwaitHint();
            if (item.empty()) break;
            // What the hint shows is on screen and can be picked up.
            EXPECT_TRUE(Seen("item " + item)) << item << " is hinted\n" << Screen();
            const auto hint = controller->EvalNextHintPlacement();
            controller->SimulateItemPlacement(hint->first, hint->second);
            world.RunFor(0.1f);
            ++moves;
        }
        world.RunFor(12);
        EXPECT_TRUE(Completed()) << moves << " hinted moves\n" << Screen();
        EXPECT_EQ(Mistakes(), 0);
        engine::DestroyImmediate(controller->gameObject());
        world.Step();
        ++puzzles;
    }
    EXPECT_GE(puzzles, 25);
    EXPECT_TRUE(world.Logs(engine::LogType::Exception).empty());
}

// A drop target of "<away>" throws the item away.
struct HintCase {
    const char* puzzle;
    std::vector<std::pair<const char*, const char*>> moves;  // made before the hint is asked
    const char* hinted;                                      // "" when the step has nothing to hint
};

class HintedItemTest : public PuzzleHintsTest, public ::testing::WithParamInterface<HintCase> {};

// The hint names the step's own item: never one shown but fixed, hidden, or used up.
TEST_P(HintedItemTest, TheHintShowsTheStepsItemToThePlayer) {
    const HintCase& c = GetParam();
    StartPuzzle(Template<game::DragItemBaseLevel>(std::string("DragItemGame/Levels/") + c.puzzle));
    world.Step();
    for (const auto& [item, target] : c.moves) {
        if (target == std::string("<away>"))
            ThrowAway(item);
        else
            DragOnto(item, target);
        world.RunFor(0.5f);  // past the short waits between steps
    }
    world.RunFor(0.5f);
    ASSERT_EQ(Mistakes(), 0) << Screen();
    auto hint = controller->EvalNextHintPlacement();
    EXPECT_EQ(hint ? hint->first->gameObject()->name() : "", c.hinted);
    controller->TryShowNextHint();
    world.Step();
    game::DragItemGameTutorEffects* tutor = controller->UI()->TutorEffects();
    ASSERT_EQ(tutor->CurrentTutor() != nullptr, *c.hinted != '\0');
    if (hint) {
        EXPECT_EQ(tutor->CurrentTutor()->transform()->position(), hint->first->transform()->position());
    }
}

const HintCase HINT_CASES[] = {
    // The small box and the lock are shown from the start but stay fixed until their turn.
    {"DigLevelCraneEngine", {}, "BoxBig"},
    {"DigLevelCraneEngine", {{"BoxBig", "<away>"}}, "BoxSmall"},
    // Only a yellow lamp fits the middle.
    {"DigLevelTrafficLight", {}, "Yellow0"},
    {"DigLevelTrafficLight", {{"Yellow1", "Mid"}}, "Yellow0"},
    // The phone is hidden until the navigation device is on the map.
    {"DigLevelNyMapRoute", {{"PinJay", "PinTop"}}, "Navigation"},
    // The packs show with the cover but lie under it.
    {"DigLevelGjBusLuggage", {{"BagRed", "Inside"}}, "CoverRed"},
    // A discard step hints its item; the microphone is still hidden.
    {"DigLevelUnderstageMic", {{"Cutters", "Inside"}, {"Flashlight", "Inside"}}, "Box"},
    // A kept item is hinted again for its second drop; used up, it is hinted no more, and a
    // wait between stages has nothing to hint.
    {"DigLevelToiletRockerHand", {{"Crab", "Hand"}, {"Tape", "Hole"}}, "Tape"},
    {"DigLevelToiletRockerHand", {{"Crab", "Hand"}, {"Tape", "Hole"}, {"Tape", "Hole"}}, ""},
    {"DigLevelTornShowTicket",
     {{"Piece0", "Piece0Place"},
      {"Piece1", "Piece1Place"},
      {"Piece2", "Piece2Place"},
      {"Piece3", "Piece3Place"},
      {"Piece4", "Piece4Place"},
      {"Piece5", "Piece5Place"},
      {"Tape", "Tape0"},
      {"Tape", "Tape1"},
      {"Tape", "Tape0"}},
     "Iron"},
    // The machine's hint is a coin that keeps exactly 11 payable with the coins left (1, 2, 3, 5),
    // never one that can only overpay; when nothing adds up any more, the first coin left leads
    // to the refund.
    {"EnergyVendingMachine", {}, "Note"},
    {"EnergyVendingMachine", {{"Note", "<away>"}}, "Coin1"},
    {"EnergyVendingMachine", {{"Note", "<away>"}, {"Coin1", "CoinSlot"}, {"Coin2_0", "CoinSlot"}}, "Coin3"},
    {"EnergyVendingMachine",
     {{"Note", "<away>"}, {"Coin1", "CoinSlot"}, {"Coin2_0", "CoinSlot"}, {"Coin3", "CoinSlot"}},
     "Coin5_0"},
    {"EnergyVendingMachine", {{"Note", "<away>"}, {"Coin5_1", "CoinSlot"}, {"Coin3", "CoinSlot"}}, "Coin1"},
    {"EnergyVendingMachine", {{"Note", "<away>"}, {"Coin2_0", "CoinSlot"}, {"Coin2_1", "CoinSlot"}}, "Coin1"},
};

INSTANTIATE_TEST_SUITE_P(Steps, HintedItemTest, ::testing::ValuesIn(HINT_CASES), [](const auto& info) {
    return std::string(info.param.puzzle) + std::to_string(info.index);
});

}  // namespace
