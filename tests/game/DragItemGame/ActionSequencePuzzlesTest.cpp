// The action-sequence puzzles played through their templates as a player plays them: items
// dragged onto what the screen shows of their targets, with the wrong drops each puzzle calls
// for, checking the picture's tracks, the sounds, what is shown and the completion.
#include <gmock/gmock.h>

#include "game/Common/Actions/ParallelAction.h"
#include "game/Common/AudioManager.h"
#include "game/Common/DragItemGame/DragItemActionLevel.h"
#include "game/Common/DragItemGame/DragItemGameTelemetryHelper.h"
#include "game/DragItemGame/Levels/DigLevelToiletRockerHand/DigLevelToiletRockerHand.h"
#include "platform/audio/AudioSystem.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/TrackEntry.h"
#include "tests/game/DragItemGame/ScriptedPuzzleWorld.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// A drop target of "<away>" throws the item far off its place; "<near>" moves it a little. A move
// without an item only lets time pass.
constexpr const char* AWAY = "<away>";
constexpr const char* NEAR = "<near>";

// Placed means a move the puzzle accepts, which includes throwing an item away where that is asked
// for. Wrong must add one mistake, while NotDraggable must add none; after both the item has to be
// back on screen.
enum class Outcome { Placed, Wrong, NotDraggable };

struct Track {
    int track;
    const char* animation;
};

// The tables fill the members by position, so their order is part of the table format. A {} holds
// the place of an empty list when a later one is given.
struct Move {
    const char* item;
    const char* target;
    Outcome outcome = Outcome::Placed;
    // Seconds of game time between the drop and the checks. It picks the moment at which tracks
    // and items are looked at, so changing it can step over an animation or a clip.
    float runAfter = 0.1f;
    // Compares the listed tracks and says nothing about the others.
    std::vector<Track> tracks = {};
    // Clips that must be among those played during the move; further ones do no harm.
    std::vector<std::string> clips = {};
    std::vector<std::string> shown = {};
    std::vector<std::string> hidden = {};
};

struct Puzzle {
    // The path loads the template. The id is looked for in the completion event and also names the
    // test.
    const char* path;
    const char* id;
    std::vector<Move> moves;
    // Compared with the default mix time of the picture's animation data, where 0 means a cut
    // without a blend.
    float defaultMix = 0;
};

class ActionSequencePuzzlesTest : public puzzletest::PuzzleWorld,
                                  public ::testing::WithParamInterface<Puzzle> {
protected:
    // The audio manager gets a frame of its own before a puzzle starts, since the moves expect
    // clips from their first drop on.
    ActionSequencePuzzlesTest() {
        auto* go = engine::GameObject::Create("AudioManager");
        go->AddComponent<game::AudioManager>();
        world.Step();
        NotFirstPuzzle();
    }
    // Gives null when the running level is of another type. The test asserts on it once, after the
    // start, and the other helpers rely on that.
    game::DragItemActionLevel* Level() {
        return dynamic_cast<game::DragItemActionLevel*>(controller->LevelInstance());
    }
    std::string Current(int track) {
        auto* entry = Level()->AnimState()->GetCurrent(track);
        return entry && entry->Animation() ? entry->Animation()->Name() : std::string("<none>");
    }
    // A visible item that cannot be picked up is marked fixed on screen.
    static std::string OnScreen(const Move& m) {
        // The backslashes are needed because the text is used as a search pattern, in which bare
        // parentheses would form a group.
        return (m.outcome == Outcome::NotDraggable ? "\\(fixed\\) " : "") + std::string(m.item);
    }
    // Accepts the fixed form too, because the shown and hidden lists ask whether an item is
    // visible and not whether it can be picked up.
    bool Shown(const std::string& item) { return Seen("item " + item) || Seen("item \\(fixed\\) " + item); }
    // Far: to the empty band between the items and the targets; near: a little below the item.
    void Throw(const std::string& seenItem, bool far) {
        auto from = Seen("item " + seenItem);
        // A failed assertion leaves this function but not Play. The remaining checks of the move
        // still run, and the loop in the test stops after them.
        ASSERT_TRUE(from) << Screen();
        world.Drag(*from, far ? engine::Vector2{540, 1000} : engine::Vector2{from->x, from->y - 100});
        world.Step();
    }
    // The order is fixed: forget old sounds and note the mistakes, make the drop, let time pass,
    // then check. A clip therefore has to be played within its own move, and one that sounds later
    // belongs in the list of a following wait.
    void Play(const Move& m) {
        SCOPED_TRACE(m.item ? std::string(m.item) + " on " + m.target : std::string("waiting"));
        audio::AudioSystem::Current().ClearHistory();
        const int mistakes = controller->Telemetry()->MistakeCount();
        // Has to be tested first, because a waiting move has no target either and the comparisons
        // below need one.
        if (!m.item) {
        } else if (m.target == std::string(AWAY))
            Throw(OnScreen(m), true);
        else if (m.target == std::string(NEAR))
            Throw(OnScreen(m), false);
        else
            DragOnto(OnScreen(m), m.target);
        world.RunFor(m.runAfter);
        // An exact count, so an accepted drop or a pull at a locked item must not add a mistake.
        EXPECT_EQ(controller->Telemetry()->MistakeCount(), mistakes + (m.outcome == Outcome::Wrong ? 1 : 0));
        // OnScreen adds the fixed mark for a locked item, so this also proves that the item is
        // still locked after the attempt.
        if (m.item && m.outcome != Outcome::Placed) {
            EXPECT_TRUE(Seen("item " + OnScreen(m))) << "the item came back";
        }
        for (const auto& t : m.tracks) EXPECT_EQ(Current(t.track), t.animation) << "track " << t.track;
        const auto played = audio::AudioSystem::Current().ClipsPlayed();
        for (const auto& c : m.clips) EXPECT_THAT(played, Contains(c));
        for (const auto& s : m.shown) EXPECT_TRUE(Shown(s)) << s << " is shown\n" << Screen();
        for (const auto& h : m.hidden) EXPECT_FALSE(Shown(h)) << h << " is not shown";
    }
};

// Loads the template, starts it and plays the moves in order, each on the state the previous one
// left. The closing checks then need the continue button, a single completion event, a script with
// no step left and no logged exception.
TEST_P(ActionSequencePuzzlesTest, APlayerSolvesItWithTheWrongDropsOnTheWay) {
    const Puzzle& p = GetParam();
    auto* level = Template<game::DragItemBaseLevel>(p.path);
    ASSERT_NE(level, nullptr) << p.path;
    StartPuzzle(level);
    // Stops here for a level that is not an action level, since the lines below go through
    // Level().
    ASSERT_NE(Level(), nullptr);
    EXPECT_FLOAT_EQ(Level()->AnimState()->Data().DefaultMix(), p.defaultMix);
    for (const Move& m : p.moves) {
        Play(m);
        // Later moves build on this one, so going on would bury the first failure under others
        // that follow from it.
        if (HasFailure()) break;
    }
    // Looked for as soon as the last move ends, so that move has to run long enough for the puzzle
    // to finish.
    EXPECT_THAT(Screen(), HasSubstr("button \"Continue\""));
    EXPECT_EQ(Events(std::string("id: ") + p.id + ", duration: "), 1);
    // One more second gives a repeated report the time to show up.
    world.RunFor(1);
    EXPECT_EQ(Events(""), 1) << "completion is reported once";
    EXPECT_EQ(Level()->Actions().Current(), nullptr) << "the script idles once done";
    EXPECT_TRUE(world.Logs(engine::LogType::Exception).empty());
}

using O = Outcome;

// BoxRight is tried again while the hand is still in use, which shows that an opened side is a
// mistake and leaves track 2 alone. Battery0 is dropped on BatteryLeft twice: it is locked before
// PartsBag is thrown away and accepted afterwards. With the pipe in, track 6 goes on from
// Right/Gear to Right/Rotate-Start. The last battery is checked after 2.9 s, when Hand1 must be
// missing, and after 0.3 s more, 3.2 s in all, when it must be there.
const Puzzle PRESENT{
    "DragItemGame/Levels/DigLevelPuzzlePresent",
    "DigLevelPuzzlePresent",
    {
        // The sides open in any order with the same hand; an opened side takes no second drop.
        {"Hand0", "BoxRight", O::Placed, 0.8f, {{2, "Present/Right"}}, {"ItemPut0", "Tearing2"}, {"Hand0"}},
        {"Hand0", "BoxRight", O::Wrong, 0.1f, {{2, "Present/Right"}}},
        {"Hand0", "BoxTop", O::Placed, 1.0f, {{0, "Present/Top"}}, {"ItemPut0", "Tearing0"}, {"Hand0"}},
        {"Hand0", "BoxLeft", O::Placed, 0.1f, {{1, "Present/Left"}}, {"ItemPut0"}, {}, {"Hand0", "Battery0"}},
        // The hand goes after the third side; the battery appears but cannot be picked up yet.
        {nullptr,
         nullptr,
         O::Placed,
         1.3f,
         {{9, "Present/Items-Disappear"}},
         {},
         {"Battery0", "PartsBag"},
         {"Gear"}},
        {"Battery0", "BatteryLeft", O::NotDraggable, 0.1f, {{8, "<none>"}}},
        {"PartsBag", NEAR, O::Wrong},
        {"PartsBag",
         AWAY,
         O::Placed,
         0.2f,
         {},
         {"SwitchLever"},
         {"Gear", "PipeArm", "PuzzleLeft", "PuzzleRight", "Battery1"},
         {"PartsBag"}},
        // The three branches interleave; the right battery waits for the left one.
        {"Battery1", "BatteryRight", O::Wrong},
        {"PuzzleRight", "PuzzleRightPlace", O::Placed, 0.1f, {{4, "Left/Puzzle-Right"}}, {"ItemPlaced3"}},
        {"Gear", "GearPlace", O::Placed, 0.1f, {{6, "Right/Gear"}}, {"Wrench0"}},
        {"Battery0", "BatteryLeft", O::Placed, 0.1f, {{8, "Top/Battery-Left"}}, {"ItemPut0"}},
        {"PuzzleLeft",
         "PuzzleLeftPlace",
         O::Placed,
         0.1f,
         {{3, "Left/Puzzle-Left"}, {5, "Left/Wiggle"}},
         {"ItemPlaced3"}},
        {"PipeArm",
         "PipeArmPlace",
         O::Placed,
         0.1f,
         {{7, "Right/Pipe"}, {6, "Right/Rotate-Start"}},
         {"MetalKnock"}},
        // The last placement lights the lamp and the necklace appears; its hand comes 3.1 s later.
        {"Battery1",
         "BatteryRight",
         O::Placed,
         2.9f,
         {{9, "Top/Battery-Right"}, {10, "Top/Lamp"}, {11, "Necklace/Appear"}},
         {"ItemPut1", "Switch", "Tension", "Explosion"},
         {},
         {"Hand1"}},
        {nullptr, nullptr, O::Placed, 0.3f, {}, {"Coin"}, {"Hand1"}},
        {"Hand1", "Necklace", O::Placed, 2.1f, {{11, "Necklace/Taken"}}, {"Swoosh", "Happy"}, {}, {"Hand1"}},
    }};

const Puzzle SNAIL{
    "DragItemGame/Levels/DigLevelSnailCooking",
    "DigLevelSnailCooking",
    {
        {"Water", "PotTop", O::Wrong},
        {"Pot", "StovePot", O::Placed, 0.1f, {{0, "Pot-Appear"}}, {"MetalMove1"}},
        {"Water", "PotTop", O::Placed, 0.1f, {{0, "Pot-Water-Appear"}}, {"WaterSplash"}},
        // Either flame first with the same match; the second lights the idle fire again.
        {"Match",
         "Flame1",
         O::Placed,
         0.1f,
         {{2, "Fire-Right-Appear"}, {3, "Fire-Idle"}},
         {"MatchStrike0"},
         {"Match"}},
        {"Match",
         "Flame0",
         O::Placed,
         0.1f,
         {{1, "Fire-Left-Appear"}, {3, "Fire-Idle"}, {0, "Pot-Water-Boil"}},
         {"MatchStrike1", "WaterBoil0"},
         {},
         {"Match", "Snail"}},
        {nullptr, nullptr, O::Placed, 1.0f, {}, {}, {"Snail", "Species", "LidToPot"}},
        // The spices may go in before the snail.
        {"Species", "PotTop", O::Placed, 0.1f, {}, {"WaterSplash1"}, {}, {"Species"}},
        {"LidToPot", "LidToPotPlace", O::Wrong},
        {"Snail", "PotTop", O::Placed, 0.1f, {{5, "Snail-Boil"}}, {"WaterSplash0"}},
        {"LidToPot",
         "LidToPotPlace",
         O::Placed,
         0.1f,
         {{4, "Lid-Appear"},
          {1, "Fire-Left-Disappear"},
          {2, "Fire-Right-Disappear"},
          {0, "Pot-Water-Calm"},
          {5, "Snail-Stop"}},
         {"MetalMove0", "WaterBoil1"}},
        {nullptr, nullptr, O::Placed, 2.6f, {}, {}, {"Pincers", "Sponge", "LidFromPot"}},
        {"LidFromPot", NEAR, O::Wrong},
        {"LidFromPot", AWAY, O::Placed, 0.1f, {}, {"MetalMove1"}, {}, {"LidFromPot"}},
        {"Pincers", "PotTop", O::Wrong},
        {"Sponge", "Stain", O::Placed, 0.6f, {{4, "Lid-CleanStain"}}, {"SpongeClean0", "SpongeClean1"}},
        // The pincers' step waits inside itself before the swap.
        {"Pincers",
         "PotTop",
         O::Placed,
         1.9f,
         {{5, "Pincers-SnailTake"}, {6, "<none>"}},
         {"Cut", "MetalKnock0", "MetalKnock1"},
         {},
         {"PincersSnail"}},
        {nullptr, nullptr, O::Placed, 0.5f, {{6, "Swap"}}, {"Swoosh"}, {"PincersSnail", "Salad", "Salt"}},
        // Salad, then the snail, then the salt.
        {"PincersSnail", "DishTop", O::Wrong},
        {"Salt", "DishTop", O::Wrong},
        {"Salad", "DishTop", O::Placed, 0.1f, {{7, "Salad-Appear"}}, {"Pop"}},
        {"PincersSnail", "DishTop", O::Placed, 0.6f, {{5, "Pincers-SnailPut"}}, {"ItemPut"}},
        {"Salt", "DishTop", O::Placed, 2.1f, {{8, "Salt"}}, {"Salt"}},
    }};

// GoogleTest allows letters, digits and underscores in these names and wants each one unique
// within its group, so an id must keep to both.
const auto NAMED = [](const auto& info) { return std::string(info.param.id); };

// The prefix tells the groups apart, and each table listed becomes a test of its own with its own
// world.
INSTANTIATE_TEST_SUITE_P(PresentAndSnail, ActionSequencePuzzlesTest, ::testing::Values(PRESENT, SNAIL),
                         NAMED);

// BagYellow is dropped on Inside three times: refused at the start, refused again with the red
// cover off but the packs still there, and accepted once all three packs are out. The packs pulled
// out and the ones put back are separate items, the latter ending in Inventory and shown after
// CoverYellow is thrown away. Each pack has a track of its own, 2 to 4, while the covers play on
// tracks 0 and 1 of their bags. CoverRed moved only a little counts as a mistake, not as removed.
const Puzzle BUS_LUGGAGE{
    "DragItemGame/Levels/DigLevelGjBusLuggage",
    "DigLevelGjBusLuggage",
    {
        {"BagYellow", "Inside", O::Wrong},
        {"BagRed",
         "Inside",
         O::Placed,
         0.1f,
         {{0, "RedBag-Appear"}},
         {"Pop"},
         {},
         {"CoverRed", "PackYellow"}},
        // The packs show with the cover but stay locked under it.
        {nullptr, nullptr, O::Placed, 0.5f, {}, {}, {"CoverRed", "PackYellow", "PackRed", "PackBlue"}},
        {"PackYellow", AWAY, O::NotDraggable},
        {"CoverRed", NEAR, O::Wrong},
        {"CoverRed", AWAY, O::Placed, 0.1f, {}, {"ChestOpen"}, {}, {"CoverRed"}},
        {"BagYellow", "Inside", O::Wrong},
        {"PackBlue", AWAY, O::Placed, 0.1f, {}, {"Cloth2"}},
        {"PackYellow", AWAY, O::Placed, 0.1f, {}, {"Cloth0"}},
        {"PackRed", AWAY, O::Placed, 0.1f, {}, {"Cloth1"}, {}, {"PackRed", "CoverYellow"}},
        {"BagYellow", "Inside", O::Placed, 0.4f, {{1, "YellowBag-Appear"}}, {"Pop"}, {"CoverYellow"}},
        {"CoverYellow",
         AWAY,
         O::Placed,
         0.1f,
         {},
         {"ChestOpen"},
         {"PackYellowInventory", "PackRedInventory", "PackBlueInventory"}},
        {"PackBlueInventory", "Inside", O::Placed, 0.1f, {{4, "PackBlue-Appear"}}, {"ClothSoft1"}},
        {"PackYellowInventory", "Inside", O::Placed, 0.1f, {{2, "PackYellow-Appear"}}, {"ClothSoft2"}},
        {"PackRedInventory",
         "Inside",
         O::Placed,
         0.1f,
         {{3, "PackRed-Appear"}},
         {"ClothSoft0"},
         {"CoverRedInventory", "CoverYellowInventory"}},
        // The covers go back yellow first.
        {"CoverRedInventory", "Inside", O::Wrong},
        {"CoverYellowInventory", "Inside", O::Placed, 0.1f, {{1, "YellowBag-Cover-Appear"}}, {"ChestClose0"}},
        {"CoverRedInventory", "Inside", O::Placed, 1.1f, {{0, "RedBag-Cover-Appear"}}, {"ChestClose1"}},
    }};

// The obstacles come off in a chain: BoxSmall is locked until BoxBig is gone, Lock until BoxSmall
// is gone, and the wheels count as mistakes until Lock is gone. Handle appears with the lock's
// removal, and Belt is refused while the wheels are still missing. Track 3 carries LidRemoved,
// Handle-Run and Engine-Run in turn. The checks 0.1 s and 0.5 s after the handle's drop lie on
// either side of the change at 0.3 s.
const Puzzle CRANE_ENGINE{
    "DragItemGame/Levels/DigLevelCraneEngine",
    "DigLevelCraneEngine",
    {
        {"BoxSmall", AWAY, O::NotDraggable, 0.1f, {}, {}, {}, {"WheelSmall", "Handle"}},
        {"BoxBig", NEAR, O::Wrong},
        {"BoxBig", AWAY, O::Placed, 0.1f, {}, {"Box0"}},
        {"Lock", AWAY, O::NotDraggable},
        {"BoxSmall", AWAY, O::Placed, 0.1f, {}, {"Box1"}, {"WheelSmall", "WheelBig", "Belt"}, {"Handle"}},
        // The wheels show before the lock is gone but are taken only after it.
        {"WheelSmall", "WheelSmallPlace", O::Wrong},
        {"Lock", AWAY, O::Placed, 0.5f, {{3, "LidRemoved"}}, {"MetalMove"}, {"Handle"}},
        {"Belt", "Belt1", O::Wrong},
        {"WheelBig", "WheelBigPlace", O::Placed, 0.1f, {{1, "WheelBig-Appear"}}, {"Wrench1"}},
        {"WheelSmall", "WheelSmallPlace", O::Placed, 0.1f, {{0, "WheelSmall-Appear"}}, {"Wrench0"}},
        {"Belt", "Belt1", O::Placed, 0.1f, {{2, "Belt-Appear"}}, {"Punch"}},
        // The engine's loop follows the handle 0.3 s after the handle's animation began.
        {"Handle", "HandlePlace", O::Placed, 0.1f, {{3, "Handle-Run"}}},
        {nullptr, nullptr, O::Placed, 0.4f, {{3, "Engine-Run"}}, {"Switch", "MotorStart"}},
        {nullptr, nullptr, O::Placed, 1.5f},
    }};

// Opens with a wait, which checks the starting picture and that the stencils and sprays are not
// out yet. From Bucket on, all drops go to the same target, so the item alone decides whether a
// drop fits the current step. The four painting steps share track 2, each animation taking the
// place of the one before. SprayYellow is refused while the plate stencil still waits for white.
const Puzzle BAKERY_SIGN{
    "DragItemGame/Levels/DigLevelFrenchBakerySign",
    "DigLevelFrenchBakerySign",
    {
        {nullptr, nullptr, O::Placed, 0.1f, {{0, "Board-Idle"}}, {}, {}, {"StencilPlate", "SprayWhite"}},
        {"Chain", "ChainPlace", O::Placed, 0.1f, {{0, "Board-Fixed"}}, {"MetalMove"}},
        {"Bucket",
         "Sign",
         O::Placed,
         0.3f,
         {{1, "Image-Cleaned"}},
         {"Paint"},
         {"StencilPlate", "StencilCroissant", "SprayWhite", "SprayYellow"}},
        // Plate stencil, white spray, croissant stencil, yellow spray; nothing out of turn.
        {"SprayWhite", "Sign", O::Wrong},
        {"StencilCroissant", "Sign", O::Wrong},
        {"StencilPlate", "Sign", O::Placed, 0.1f, {{2, "Image-StencilPlate-Appear"}}, {"Swoosh"}},
        {"SprayYellow", "Sign", O::Wrong},
        {"SprayWhite", "Sign", O::Placed, 0.1f, {{2, "Image-StencilPlate-Draw"}}, {"Spray"}},
        {"StencilCroissant", "Sign", O::Placed, 0.1f, {{2, "Image-StencilCroissant-Appear"}}, {"Swoosh"}},
        {"SprayYellow", "Sign", O::Placed, 2.1f, {{2, "Image-StencilCroissant-Draw"}}, {"Spray"}},
    }};

INSTANTIATE_TEST_SUITE_P(StagedReveal, ActionSequencePuzzlesTest,
                         ::testing::Values(BUS_LUGGAGE, CRANE_ENGINE, BAKERY_SIGN), NAMED);

// Each food has its own track, 0 to 6, so the order of placing cannot disturb another food's
// animation. Fish is tried on its own place before the ketchup, then on the place of Salami, and
// both count as mistakes. Right after the ketchup it is accepted, with four other foods still to
// come.
const Puzzle FOOD_MATCH{
    "DragItemGame/Levels/DigLevelFoodMatch",
    "DigLevelFoodMatch",
    {
        // Any order, but the fish only after the ketchup.
        {"Lemon", "LemonPlace", O::Placed, 0.1f, {{4, "Lemon"}}, {"ItemPlaced0"}},
        {"Fish", "FishPlace", O::Wrong},
        {"Fish", "SalamiPlace", O::Wrong},
        {"Ketchup", "KetchupPlace", O::Placed, 0.1f, {{3, "Ketchup"}}, {"ItemPlaced3"}},
        {"Fish", "FishPlace", O::Placed, 0.1f, {{2, "Fish"}}, {"ItemPlaced0"}},
        {"Pepper", "PepperPlace", O::Placed, 0.1f, {{5, "Pepper"}}, {"ItemPlaced1"}},
        {"Broccoli", "BroccoliPlace", O::Placed, 0.1f, {{0, "Broccoli"}}, {"ItemPlaced2"}},
        {"Salami", "SalamiPlace", O::Placed, 0.1f, {{6, "Salami"}}, {"ItemPlaced1"}},
        {"Cheese", "CheesePlace", O::Placed, 1.1f, {{1, "Cheese"}}, {"ItemPlaced3"}},
    }};

// The opening wait pins all five tracks of the idle machine. After Water the list includes track 2
// with CoffeeAlarm-On, so filling one container must leave the other's alarm running. Cup is
// refused while both containers are empty and starts the machine once both are filled. Its 3.6 s
// are needed for Blender and Swoosh to sound within the same move, as the next move clears the
// history.
const Puzzle COFFEE_MACHINE{
    "DragItemGame/Levels/DigLevelCoffeeMachine",
    "DigLevelCoffeeMachine",
    {
        {nullptr,
         nullptr,
         O::Placed,
         0.1f,
         {{0, "Container-CoffeeOff"},
          {1, "Container-WaterOff"},
          {2, "CoffeeAlarm-On"},
          {3, "WaterAlarm-On"},
          {4, "MachineWork-Off"}}},
        {"Cup", "CupPlace", O::Wrong},
        {"Water",
         "WaterPlace",
         O::Placed,
         0.1f,
         {{1, "Container-WaterOn"}, {3, "WaterAlarm-Off"}, {2, "CoffeeAlarm-On"}},
         {"WaterSplash"}},
        {"Coffee",
         "CoffeePlace",
         O::Placed,
         0.1f,
         {{0, "Container-CoffeeOn"}, {2, "CoffeeAlarm-Off"}},
         {"Poof"}},
        {"Cup", "CupPlace", O::Placed, 3.6f, {{4, "MachineWork-On"}}, {"Pop", "Blender", "Swoosh"}},
        {nullptr, nullptr, O::Placed, 0.5f},
    }};

// Brush, Lipstick and EyeBrush are accepted in turn, and Lipstick is refused while the head is
// still in HeadIdle. The strokes play on separate tracks, so Eyes on track 1 and Final on track 3
// are both current 0.1 s after the last drop. The cheer is expected in the wait after that, which
// ends 0.7 s after the drop and so takes in the half second.
const Puzzle SLEEPING_BEAUTY{
    "DragItemGame/Levels/DigLevelGjSleepingBeauty",
    "DigLevelGjSleepingBeauty",
    {
        {"Lipstick", "Mouth", O::Wrong, 0.1f, {{0, "HeadIdle"}}},
        {"Brush", "Hair", O::Placed, 0.1f, {{0, "HeadIntro"}}, {"Poof"}},
        {"Lipstick", "Mouth", O::Placed, 0.1f, {{2, "Mouth"}}, {"Poof"}},
        // The final loop is queued behind the last stroke; the cheer comes half a second later.
        {"EyeBrush", "Eyes", O::Placed, 0.1f, {{1, "Eyes"}, {3, "Final"}}, {"Poof"}},
        {nullptr, nullptr, O::Placed, 0.6f, {}, {"Yay"}},
        {nullptr, nullptr, O::Placed, 2.0f},
    }};

// The glue goes in between the two eraser drops, so neither branch may hold up the other. The
// eraser's own motion plays on track 4, and the drawing it removes on track 1 or 0. A second drop
// on Mouth is a mistake although the eraser is still needed for Eyes; after Eyes it is gone.
// Poster is refused at the start and accepted once the glue is on.
const Puzzle VANDALIZED_BANNER{
    "DragItemGame/Levels/DigLevelGjVandalizedBanner",
    "DigLevelGjVandalizedBanner",
    {
        // The branches interleave; the poster waits for the glue, the eraser serves both drawings.
        {"Poster", "PosterPlace", O::Wrong},
        {"Eraser",
         "Mouth",
         O::Placed,
         0.5f,
         {{1, "MoustacheIntro"}, {4, "Eraser-Moustache"}},
         {"Eraser0", "Eraser1"},
         {"Eraser"}},
        {"Eraser", "Mouth", O::Wrong},
        {"Glue", "GluePlace", O::Placed, 1.2f, {{2, "GlueIntro"}}, {"Glue", "Drip0"}},
        {"Eraser",
         "Eyes",
         O::Placed,
         1.0f,
         {{0, "GlassesIntro"}, {4, "Eraser-Glasses"}},
         {"Eraser0", "Eraser1", "Eraser2"},
         {},
         {"Eraser"}},
        {"Poster", "PosterPlace", O::Placed, 1.6f, {{3, "PosterIntro"}}, {"Paper"}},
    }};

INSTANTIATE_TEST_SUITE_P(ParallelPlacement, ActionSequencePuzzlesTest,
                         ::testing::Values(FOOD_MATCH, COFFEE_MACHINE, SLEEPING_BEAUTY, VANDALIZED_BANNER),
                         NAMED);

// The whole picture runs on track 0, from Idle through the three stage intros, so one track shows
// how far the puzzle has come. Wheel is refused before the jack stands, and Pump both before the
// jack and before the wheel. The 2.3 s after Pump take in its three clips.
const Puzzle BROKEN_CAR_WHEEL{
    "DragItemGame/Levels/DigLevelBrokenCarWheel",
    "DigLevelBrokenCarWheel",
    {
        {"Pump", "WheelPlace", O::Wrong, 0.1f, {{0, "Idle"}}},
        {"Wheel", "WheelPlace", O::Wrong},
        // Either jack spot holds the jack.
        {"Jack", "Jack1", O::Placed, 0.1f, {{0, "Stage1Intro"}}, {"Pop"}},
        {"Pump", "WheelPlace", O::Wrong},
        {"Wheel", "WheelPlace", O::Placed, 0.1f, {{0, "Stage2Intro"}}, {"Wrench"}},
        {"Pump", "WheelPlace", O::Placed, 2.3f, {{0, "Stage3Intro"}}, {"Pump", "Punch", "CarRides"}},
        {nullptr, nullptr, O::Placed, 2.1f},
    }};

// Comb on Hair1 is accepted for the first two strokes and refused for the third, so the current
// step decides and not whether the spot was used before. Hair0 would do for the first stroke but
// is refused for the second. The comb stays until the third stroke is done. The last value is the
// mix time, the one table here where it is not 0, and it is why the change to Stage2-Idle is a
// blend.
const Puzzle DIRTY_POODLE{
    "DragItemGame/Levels/DigLevelDirtyPoodle",
    "DigLevelDirtyPoodle",
    {
        {"Hairdryer", "Head", O::Wrong, 0.1f, {{0, "Stage0-idle"}}},
        {"Soap", "SoapPlace", O::Placed, 0.1f, {{0, "Stage1-Intro"}}, {"Soap"}},
        // The idle follows the intro, faded in over the picture's own 0.3 s mix.
        {"Hairdryer", "Head", O::Placed, 0.1f, {{0, "Stage2-Intro"}}, {"Hairdryer"}},
        {nullptr, nullptr, O::Placed, 1.5f, {{0, "Stage2-Idle"}}, {"Poof"}},
        // Each stroke is judged by its own step's spots: any, then 1 or 2 (the same spot again), then 2.
        {"Comb", "Hair1", O::Placed, 0.1f, {{0, "Stage3-Intro"}}, {"Groom0"}, {"Comb"}},
        {"Comb", "Hair0", O::Wrong},
        {"Comb", "Hair1", O::Placed, 0.1f, {{0, "Stage4-Intro"}}, {"Groom1"}, {"Comb"}},
        {"Comb", "Hair1", O::Wrong},
        {"Comb", "Hair2", O::Placed, 1.1f, {{0, "Stage5-Intro"}}, {"Groom2", "Magic"}, {}, {"Comb"}},
        {nullptr, nullptr, O::Placed, 1.0f},
    },
    0.3f};

// Three items share the target Map and are accepted in a fixed order, with the lower pin between
// Phone and Pencil. Phone is still hidden 0.2 s after Navigation. PinZumbleroo is refused before
// the phone has been used and accepted after the 2.4 s wait in which PinBot-Appear starts. Track 2
// is used twice, first for the hand and later for PinBot-Zumbleroo, so its content depends on the
// stage.
const Puzzle NY_MAP_ROUTE{
    "DragItemGame/Levels/DigLevelNyMapRoute",
    "DigLevelNyMapRoute",
    {
        {"Pencil", "Map", O::Wrong, 0.1f, {{0, "PinTop-Unknown"}}, {}, {}, {"Phone"}},
        {"PinJay", "PinTop", O::Placed, 0.1f, {{0, "PinTop-Jay"}}, {"Pop"}},
        // The map takes the navigation device, then the phone, then the pencil.
        {"Navigation",
         "Map",
         O::Placed,
         0.2f,
         {{4, "IndicatorPulse"}, {3, "Loading"}, {2, "HandAppear"}},
         {"Swoosh"},
         {"Phone"}},
        {"PinZumbleroo", "PinBot", O::Wrong},
        {"Phone", "Map", O::Placed, 0.8f, {{2, "HandShake"}, {4, "IndicatorSwitch"}}, {"Shake", "Connected"}},
        {nullptr, nullptr, O::Placed, 2.4f, {{1, "PinBot-Appear"}}, {"Pop"}},
        {"PinZumbleroo",
         "PinBot",
         O::Placed,
         0.1f,
         {{2, "PinBot-Zumbleroo"}, {1, "PinBot-Unknown"}},
         {"Pop"}},
        {"Pencil", "Map", O::Placed, 1.6f, {{5, "PathAppear"}, {0, "PinTop-Pathed"}}, {"Pencil", "Coin"}},
        {nullptr, nullptr, O::Placed, 1.0f},
    }};

INSTANTIATE_TEST_SUITE_P(Linear, ActionSequencePuzzlesTest,
                         ::testing::Values(BROKEN_CAR_WHEEL, DIRTY_POODLE, NY_MAP_ROUTE), NAMED);

// Yellow0 is refused at Mid because Yellow1 already sits there, and goes to Bot instead. Track 1
// shows the mixing at the lower lamp: blue after the first colour, green once yellow joins it.
const Puzzle TRAFFIC_LIGHT{"DragItemGame/Levels/DigLevelTrafficLight",
                           "DigLevelTrafficLight",
                           {
                               {"Blue", "Mid", O::Wrong},
                               {"Yellow1", "Mid", O::Placed, 0.1f, {{0, "Middle"}}, {"Pop"}},
                               // The lower lamp shows blue when the blue one went in first.
                               {"Blue", "Bot", O::Placed, 0.1f, {{1, "Bottom-Stage1-Blue"}}, {"Pop"}},
                               {"Yellow0", "Mid", O::Wrong},
                               {"Yellow0", "Bot", O::Placed, 1.1f, {{1, "Bottom-Stage2-Green"}}, {"Pop"}},
                           }};

// The 3.0 s after Cutters let all four cuts and the closing Poof fall into one move. Box appears
// once the flashlight is on, and Mic stays hidden until Box is thrown away; moving the box a
// little is a mistake. Track 3 still holds LegsIdle 0.1 s after the mic is placed and has changed
// to LegsHappy half a second later.
const Puzzle UNDERSTAGE_MIC{
    "DragItemGame/Levels/DigLevelUnderstageMic",
    "DigLevelUnderstageMic",
    {
        {"Flashlight", "Inside", O::Wrong, 0.1f, {{3, "LegsIdle"}}, {}, {}, {"Box", "Mic"}},
        {"Cutters",
         "Inside",
         O::Placed,
         3.0f,
         {{0, "FenceRemoved"}},
         {"Cut0", "Cut1", "Cut2", "Cut3", "Poof"}},
        {"Flashlight", "Inside", O::Placed, 0.8f, {{1, "Lighting"}}, {"Switch"}, {"Box"}, {"Mic"}},
        {"Box", NEAR, O::Wrong},
        {"Box", AWAY, O::Placed, 0.1f, {{2, "BoxRemoved"}}, {"Swoosh"}, {"Mic"}},
        {"Mic", "Legs", O::Placed, 0.1f, {{3, "LegsIdle"}}, {"Pop"}},
        {nullptr, nullptr, O::Placed, 0.5f, {{3, "LegsHappy"}}, {"Yay"}},
        {nullptr, nullptr, O::Placed, 1.5f},
    }};

// Three stages, each with its own tools, which stay hidden until the stage before is done; the
// long waits let the scenes between them play out. Track 0 carries the main scene, tracks 6 and 7
// the nails and 13 and 14 the welds, so a nail or weld does not cut off the scene. The nail tracks
// must be empty again in the third stage. Tape, WoodenPlank and Feather are each tried too early
// once, and Hammer is refused before the anvil and again on the nail already in.
const Puzzle TOILET_ROCKER_HAND{
    "DragItemGame/Levels/DigLevelToiletRockerHand",
    "DigLevelToiletRockerHand",
    {
        {nullptr,
         nullptr,
         O::Placed,
         0.1f,
         {{0, "Stage1/Idle"}},
         {},
         {"Crab", "Tape"},
         {"Hammer", "Anvil", "Feather"}},
        {"Tape", "Hole", O::Wrong},
        {"Crab", "Hand", O::Placed, 0.1f, {{0, "Stage1/Crab"}}, {"Claw"}, {}, {"Crab"}},
        {nullptr, nullptr, O::Placed, 2.8f, {}, {"Scream0", "Whip", "Swoosh"}},
        // The tape goes to the hole twice and is used up by the second drop only.
        {"Tape", "Hole", O::Placed, 0.1f, {{0, "Stage1/Tape0"}}, {"Tape0"}, {"Tape"}},
        {"Tape", "Hole", O::Placed, 0.1f, {{0, "Stage1/Tape1"}}, {"Tape1"}, {}, {"Tape", "Hammer"}},
        {nullptr,
         nullptr,
         O::Placed,
         1.6f,
         {{0, "Stage2/Appear"}},
         {"ClothRip", "Ha0"},
         {"Hammer", "Anvil", "WoodenPlank"}},
        {nullptr, nullptr, O::Placed, 1.0f, {{0, "Idle"}}},
        {"Hammer", "Nail0", O::Wrong},
        {"WoodenPlank", "Hole", O::Wrong},
        {"Anvil", "Hand", O::Placed, 1.0f, {{0, "Stage2/Anvil"}}, {"MetalImpact0", "Explosion", "Oh1"}},
        {"WoodenPlank", "Hole", O::Placed, 0.1f, {{0, "Stage2/WoodenPlank"}}, {"ItemPlaced2"}},
        // Either nail first; the hammer stays until both are in.
        {"Hammer", "Nail1", O::Placed, 1.2f, {{7, "Stage2/Nail1"}}, {"Punch2"}, {"Hammer"}},
        {"Hammer", "Nail1", O::Wrong},
        {"Hammer", "Nail0", O::Placed, 0.1f, {{6, "Stage2/Nail0"}}, {}, {}, {"Hammer", "Feather"}},
        {nullptr,
         nullptr,
         O::Placed,
         2.3f,
         {{0, "Stage3/Appear"}, {6, "<none>"}, {7, "<none>"}},
         {"Punch1", "Punch0", "Ha1"},
         {"Feather", "BeeHive", "MetalPlate", "Welder"}},
        {"Feather", "Wrist", O::Wrong},
        {"BeeHive", "Hand", O::Placed, 0.1f, {{0, "Stage3/Hive"}}, {"Pop"}},
        {nullptr, nullptr, O::Placed, 0.6f, {{0, "Stage3/Hive-Idle"}}},
        // The feather's long scene plays on while the plate goes in at once.
        {"Feather", "Wrist", O::Placed, 0.1f, {{0, "Stage3/Feather"}}, {"Swoosh"}},
        {"MetalPlate", "Hole", O::Placed, 0.1f, {{0, "Stage3/MetalPlate"}}, {"MetalImpact2"}},
        {"Welder", "Welding1", O::Placed, 0.1f, {{14, "Stage3/Welding1"}}, {}, {"Welder"}},
        {"Welder", "Welding0", O::Placed, 1.5f, {{13, "Stage3/Welding0"}}, {"Fuse"}, {}, {"Welder"}},
        {nullptr,
         nullptr,
         O::Placed,
         4.6f,
         {{0, "Stage3/FBIopenUP"}},
         {"DoorKnock0", "DoorKnock1", "DoorKnock2", "Scream1", "Oh0", "BeeBite", "Scream2"}},
        {nullptr, nullptr, O::Placed, 2.4f},
    }};

// Tracks 0 to 5 belong to the pieces, 6 to 8 to the tape and 9 to the ticket as a whole. Target
// and animation numbers differ for the tape: Tape1 plays Tape2, while the two drops on Tape0 play
// Tape0 and then Tape1. The last piece runs just 0.05 s, to catch track 9 while it is still empty.
// Names are compared as text, so TicketPicene has to be spelled as the picture has it. Ink is
// still hidden 1.5 s after the ironing began and shown after 1.2 s more.
const Puzzle TORN_SHOW_TICKET{
    "DragItemGame/Levels/DigLevelTornShowTicket",
    "DigLevelTornShowTicket",
    {
        {"Piece2", "Piece0Place", O::Wrong, 0.1f, {}, {}, {"Piece0", "Piece5"}, {"Tape", "Iron", "Ink"}},
        // The pieces go in any order, each to its own place.
        {"Piece3", "Piece3Place", O::Placed, 0.1f, {{3, "TicketPicene3"}}, {"ItemPut"}, {}, {"Piece3"}},
        {"Piece5", "Piece5Place", O::Placed, 0.1f, {{5, "TicketPicene5"}}, {"ItemPut"}},
        {"Piece0", "Piece0Place", O::Placed, 0.1f, {{0, "TicketPicene0"}}, {"ItemPut"}},
        {"Piece1", "Piece1Place", O::Placed, 0.1f, {{1, "TicketPicene1"}}, {"ItemPut"}},
        {"Piece4", "Piece4Place", O::Placed, 0.1f, {{4, "TicketPicene4"}}, {"ItemPut"}},
        {"Piece2",
         "Piece2Place",
         O::Placed,
         0.05f,
         {{2, "TicketPicene2"}, {9, "<none>"}},
         {"ItemPut"},
         {"Iron", "Tape"},
         {"Ink"}},
        // The tape shows at once but is taken only after the ticket has moved.
        {"Tape", "Tape0", O::Wrong, 0.4f, {{9, "TicketMove"}}},
        {"Iron", "Ticket", O::Wrong},
        // Two seams on the first strip, one on the second, interleaved.
        {"Tape", "Tape1", O::Placed, 0.1f, {{8, "Tape2"}}, {"Tape2"}, {"Tape"}},
        {"Tape", "Tape1", O::Wrong},
        {"Tape", "Tape0", O::Placed, 0.1f, {{6, "Tape0"}}, {"Tape0"}, {"Tape"}},
        {"Tape", "Tape0", O::Placed, 0.1f, {{7, "Tape1"}}, {"Tape1"}, {}, {"Tape"}},
        {"Iron",
         "Ticket",
         O::Placed,
         0.5f,
         {{9, "Ironing"}, {0, "TicketPicene0"}},
         {"Punch", "Ironing"},
         {},
         {"Iron"}},
        // Ironed flat, the pieces and the strips leave the picture; the ink comes 1.2 s later.
        {nullptr,
         nullptr,
         O::Placed,
         1.0f,
         {{0, "<none>"}, {5, "<none>"}, {8, "<none>"}, {9, "Ironing"}},
         {},
         {},
         {"Ink"}},
        {nullptr, nullptr, O::Placed, 1.2f, {}, {}, {"Ink"}},
        {"Ink", "InkPlace", O::Placed, 1.8f, {{9, "Ink"}}, {"Ink0", "Ink1", "Ink2", "Ink3", "Pop"}},
        {nullptr, nullptr, O::Placed, 1.1f},
    }};

INSTANTIATE_TEST_SUITE_P(SecondFile, ActionSequencePuzzlesTest,
                         ::testing::Values(TRAFFIC_LIGHT, UNDERSTAGE_MIC, TOILET_ROCKER_HAND,
                                           TORN_SHOW_TICKET),
                         NAMED);

class ToiletRockerHandTest : public puzzletest::ScriptedPuzzleWorld {
protected:
    // Follows the hints until the item is shown.
    void PlayUntilShown(const std::string& item) {
        // At most 40 rounds of half a second, or 20 s of game time, so a stuck puzzle ends in the
        // assertion below and not in an endless loop. A round without a hint just lets the current
        // scene play on.
        for (int i = 0; i < 40 && !Visible(item); ++i) {
            if (auto hint = controller->EvalNextHintPlacement())
                controller->SimulateItemPlacement(hint->first, hint->second);
            world.RunFor(0.5f);
        }
        ASSERT_TRUE(Visible(item)) << Screen();
    }
    // Horizontal distance between two items, positive when the second lies to the right. Both must
    // be on screen, as their positions are used directly.
    float Gap(const std::string& left, const std::string& right) {
        return ItemAt(right)->x - ItemAt(left)->x;
    }
};

// Plays by the controller's own hints, since the subject is the layout and not the drags.
// Neighbours stand 120 apart in the first two stages and 104 apart with the four tools of the
// third. The tools are measured in two pairs there.
TEST_F(ToiletRockerHandTest, TheItemRowClosesUpForTheThirdStagesFourTools) {
    ASSERT_NE(Play<game::DigLevelToiletRockerHand>("DigLevelToiletRockerHand"), nullptr);
    EXPECT_FLOAT_EQ(Gap("Crab", "Tape"), 120);
    PlayUntilShown("Anvil");
    EXPECT_FLOAT_EQ(Gap("Hammer", "Anvil"), 120);
    EXPECT_FLOAT_EQ(Gap("Anvil", "WoodenPlank"), 120);
    PlayUntilShown("Feather");
    // Gives the row one more frame after the new items appear before their positions are measured.
    world.Step();
    EXPECT_FLOAT_EQ(Gap("Feather", "BeeHive"), 104);
    EXPECT_FLOAT_EQ(Gap("MetalPlate", "Welder"), 104);
    // The hints alone led this far, so a mistake here would mean that one of them named a wrong
    // drop.
    EXPECT_EQ(Mistakes(), 0);
}

}  // namespace

namespace {

// Keeps the key on the lock, then uses it up a moment later, while a second step still waits for
// the key on the jar.
class KeyUsedUpLevel : public game::DragItemActionLevel {
protected:
    // The false keeps the key in play after the lock, so it is Consume that uses it up, half a
    // second later. The other branch waits for the same key from the start and is still open at
    // that moment, which is the situation under test.
    std::shared_ptr<game::SequenceAction> PrepareSequence() override {
        auto* key = Part<game::DraggableItem>("Key");
        return game::SequenceAction::Of(game::ParallelAction::Of(
            game::SequenceAction::Of(Await(key, Part<game::DragTarget>("Lock"), false), Wait(0.5f),
                                     Consume(key)),
            Await(key, Part<game::DragTarget>("Jar"))));
    }

private:
    template <typename T>
    T* Part(const char* name) {
        // Find goes by name, so the children have to be in place under these names before the
        // sequence is prepared.
        return transform()->Find(name)->gameObject()->GetComponent<T>();
    }
};

class ConsumeStepTest : public puzzletest::PuzzleWorld {};

// Watches the controller's list of drop targets through the life of one key: both targets at
// first, then the jar alone, then none. A step whose item is used up can no longer be fulfilled by
// the player, so its target must not stay on offer.
TEST_F(ConsumeStepTest, AUsedUpItemTakesItsWaitingTargetsOutOfPlay) {
    // Makes the test's own level type known to the engine before it is added as a component below.
    world.rt().Types().RegisterComponent<KeyUsedUpLevel>("KeyUsedUpLevel");
    NotFirstPuzzle();
    auto* holder = engine::GameObject::Create("Templates");
    // The template is put together under an inactive parent, so the level does not run while its
    // target and item children are still being added.
    holder->SetActive(false);
    auto* level = ui::RectTransform::CreateObject("KeyUsedUp", holder->transform());
    // Anchors at opposite corners and a size delta of zero stretch the level over its whole
    // parent.
    level->SetAnchors({0, 0}, {1, 1});
    level->SetSizeDelta({0, 0});
    auto* script = level->gameObject()->AddComponent<KeyUsedUpLevel>();
    AddTarget(level, "Lock", {300, 600});
    AddTarget(level, "Jar", {800, 600});
    AddItem(level, "Key", {300, 1200});
    StartPuzzle(script);
    world.Step();
    // Asks the controller afresh on each call, so the checks below see the targets as they are at
    // that moment.
    auto hittable = [&] {
        std::vector<std::string> out;
        for (game::IDragTarget* t : controller->GetDragTargets()) out.push_back(t->GetName());
        return out;
    };
    EXPECT_THAT(hittable(), ::testing::UnorderedElementsAre("Lock", "Jar"));
    controller->SimulateItemPlacement(Item("Key"), Target("Lock"));
    // Well inside the half second of the wait: the lock's step is done and its target gone, while
    // the key is still held and the jar still open.
    world.RunFor(0.2f);
    EXPECT_THAT(hittable(), ::testing::ElementsAre("Jar"));
    EXPECT_FALSE(Item("Key")->IsConsumed());
    // Brings the total to 0.8 s, past the wait, so Consume has run.
    world.RunFor(0.6f);
    EXPECT_TRUE(Item("Key")->IsConsumed());
    EXPECT_THAT(hittable(), ::testing::IsEmpty()) << "the jar waits for nothing a player still holds";
}

}  // namespace
