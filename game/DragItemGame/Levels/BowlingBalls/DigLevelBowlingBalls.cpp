/*
 * Scripts a level where ten balls go onto matching targets and a pair of shoes is discarded.
 * PrepareScript builds a behaviour tree that mixes parallel branches with short sequences, so some
 * balls are accepted at once and others only after an earlier step. Each placement plays a sound
 * and switches on a decor object for that ball.
 */
#include "game/DragItemGame/Levels/BowlingBalls/DigLevelBowlingBalls.h"

#include "game/Common/BehaviorTree/BehaviorTreeExtensions.h"
#include "game/DragItemGame/Levels/PuzzleEffects.h"
#include "platform/engine/Fields.h"

namespace game {

using BT = BehaviorTreeExtensions;
using namespace puzzle;

void DigLevelBowlingBalls::Serialize(engine::Fields& f) {
    DragItemBehaviorTreeLevel::Serialize(f);
    // The item, target and decor fields of one ball share a suffix, such as Purple8, and
    // PrepareScript passes them to ball as a set. A new ball needs all three.
    f("itemYellow11", itemYellow11);
    f("itemPurple15", itemPurple15);
    f("itemGreen11", itemGreen11);
    f("itemPurple8", itemPurple8);
    f("itemGreen8", itemGreen8);
    f("itemRed11", itemRed11);
    f("itemBlue8", itemBlue8);
    f("itemBlue11", itemBlue11);
    f("itemYellow8", itemYellow8);
    f("itemRed15", itemRed15);
    f("itemShoes", itemShoes);
    f("targetYellow11", targetYellow11);
    f("targetPurple15", targetPurple15);
    f("targetGreen11", targetGreen11);
    f("targetPurple8", targetPurple8);
    f("targetGreen8", targetGreen8);
    f("targetRed11", targetRed11);
    f("targetBlue8", targetBlue8);
    f("targetBlue11", targetBlue11);
    f("targetYellow8", targetYellow8);
    f("targetRed15", targetRed15);
    f("decorYellow11", decorYellow11);
    f("decorPurple15", decorPurple15);
    f("decorGreen11", decorGreen11);
    f("decorPurple8", decorPurple8);
    f("decorGreen8", decorGreen8);
    f("decorRed11", decorRed11);
    f("decorBlue8", decorBlue8);
    f("decorBlue11", decorBlue11);
    f("decorYellow8", decorYellow8);
    f("decorRed15", decorRed15);
    // Four placement clips serve ten balls, so each is used for two or three of them.
    f("sfxItemPlaced0", sfxItemPlaced0);
    f("sfxItemPlaced1", sfxItemPlaced1);
    f("sfxItemPlaced2", sfxItemPlaced2);
    f("sfxItemPlaced3", sfxItemPlaced3);
    f("sfxPop", sfxPop);
}

bt::TaskPtr DigLevelBowlingBalls::PrepareScript() {
    // A ball onto its own rack, then its sound and the ball shown on the rack.
    auto ball = [this](engine::Ref<DraggableItem>& item, engine::Ref<DragTarget>& target,
                       engine::Ref<audio::AudioClip>& clip, engine::Ref<engine::GameObject>& decor) {
        // The action runs after this lambda has returned, so it captures its own copies of these
        // two references.
        engine::Ref<audio::AudioClip> sound = clip;
        engine::Ref<engine::GameObject> shown = decor;
        // The sound and decor form a second step in the sequence, so they wait for the placement
        // to complete.
        return BT::Sequence(AwaitItemPlacement()->Items(item.Get())->Targets(target.Get()),
                            BT::Action([sound, shown] {
                                Play(sound);
                                shown->SetActive(true);
                            }));
    };
    // Yellow 11, red 15, purple 15, yellow 8 and red 11 are open from the start. Blue 8 waits for
    // red 15, and green 11 for yellow 8. Discarding the shoes opens purple 8 and blue 11, and
    // green 8 follows blue 11. The closing wait and FinishLevel come after the whole parallel
    // group.
    return BT::Sequence(
        BT::Parallel(
            BT::Sequence(
                BT::Sequence(AwaitItemDiscard(itemShoes.Get()), BT::Action([this] { Play(sfxPop); })),
                BT::Parallel(ball(itemPurple8, targetPurple8, sfxItemPlaced3, decorPurple8),
                             BT::Sequence(ball(itemBlue11, targetBlue11, sfxItemPlaced0, decorBlue11),
                                          ball(itemGreen8, targetGreen8, sfxItemPlaced1, decorGreen8)))),
            ball(itemYellow11, targetYellow11, sfxItemPlaced0, decorYellow11),
            BT::Sequence(ball(itemRed15, targetRed15, sfxItemPlaced2, decorRed15),
                         ball(itemBlue8, targetBlue8, sfxItemPlaced2, decorBlue8)),
            ball(itemPurple15, targetPurple15, sfxItemPlaced3, decorPurple15),
            BT::Sequence(ball(itemYellow8, targetYellow8, sfxItemPlaced0, decorYellow8),
                         ball(itemGreen11, targetGreen11, sfxItemPlaced1, decorGreen11)),
            ball(itemRed11, targetRed11, sfxItemPlaced1, decorRed11)),
        BT::WaitRealTime(1.f), FinishLevel());
}

}  // namespace game
