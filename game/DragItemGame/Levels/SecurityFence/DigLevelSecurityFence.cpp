/*
 * Builds the script of a two-stage fence puzzle as one behavior tree that the base level class
 * runs. PrepareScript returns a sequence, so each stage starts when the one before it has
 * finished: open the lock, watch the wall rise, draw on it, cut its four sides, pull the piece out
 * and finish. Placement callbacks supply the sound and animation for each step, while waits
 * between stages hold back the next items until an animation has had its time. The stages share
 * little state: isDoorOpened_, set by the key, ends the zapping, and the animation tracks decide
 * which animations replace one another.
 */
#include "game/DragItemGame/Levels/SecurityFence/DigLevelSecurityFence.h"

#include "game/Common/BehaviorTree/BehaviorTreeExtensions.h"
#include "game/Common/DragItemGame/DragItemGameController.h"
#include "game/DragItemGame/Levels/PuzzleEffects.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"

namespace game {

using BT = BehaviorTreeExtensions;
using namespace puzzle;

// The quoted names are the keys under which the references are stored, so renaming one here cuts
// the link to existing level data. isDoorOpened_ is left out on purpose of play: it is run-time
// state and starts false with each new instance.
void DigLevelSecurityFence::Serialize(engine::Fields& f) {
    DragItemBehaviorTreeLevel::Serialize(f);
    f("skelGraphic", skelGraphic);
    f("itemKey", itemKey);
    f("itemSign", itemSign);
    f("itemWallCut", itemWallCut);
    f("itemCutter", itemCutter);
    f("itemCrowbar", itemCrowbar);
    f("itemFile", itemFile);
    f("itemPlunger", itemPlunger);
    f("itemPencil", itemPencil);
    f("itemMetalCutter", itemMetalCutter);
    f("targetLock", targetLock);
    f("targetHighVoltage", targetHighVoltage);
    f("targetCanvas", targetCanvas);
    f("targetCutterTop", targetCutterTop);
    f("targetCutterBot", targetCutterBot);
    f("targetCutterRight", targetCutterRight);
    f("targetCutterLeft", targetCutterLeft);
    f("sfxPop", sfxPop);
    f("sfxZap", sfxZap);
    f("sfxKhe0", sfxKhe0);
    f("sfxItemPlaced", sfxItemPlaced);
    f("sfxMetalMoved", sfxMetalMoved);
    f("sfxAlarm", sfxAlarm);
    f("sfxMetalDoor0", sfxMetalDoor0);
    f("sfxMetalDoor1", sfxMetalDoor1);
    f("sfxMetalDoor2", sfxMetalDoor2);
    f("sfxMetalDoor3", sfxMetalDoor3);
    f("sfxPencil", sfxPencil);
    f("sfxMetalCutter0", sfxMetalCutter0);
    f("sfxMetalCutter1", sfxMetalCutter1);
    f("sfxMetalCutter2", sfxMetalCutter2);
    f("sfxMetalCutter3", sfxMetalCutter3);
    f("sfxPunch", sfxPunch);
    f("vfxElectricZap", vfxElectricZap);
}

// Runs for each fence tool dropped on the high-voltage target before the door opens. The effect
// appears at the drop point, and the hint button is accented because these tools cannot solve the
// stage.
void DigLevelSecurityFence::Zap(engine::Vector3 dropPosition) {
    Play(sfxZap);
    Play(sfxKhe0);
    engine::Instantiate(vfxElectricZap.Get(), dropPosition, 0, transform());
    GameController()->ShowAndAccentHintButton();
}

bt::TaskPtr DigLevelSecurityFence::PrepareScript() {
    DefaultMixZero(skelGraphic);
    // The sign can be moved from the start while the key is locked; the script enables the key
    // once the sign has been discarded. Both references must be assigned by now, since they are
    // dereferenced here.
    itemSign->isInteractive = true;
    itemKey->isInteractive = false;
    const std::vector<DraggableItem*> tools = {itemCutter.Get(), itemCrowbar.Get(), itemFile.Get()};

    // Builds one cutting step. The cutter is not consumed, because the same item has to serve all
    // four sides. The callback runs long after this function has returned, so it copies its
    // values; animation is a bare pointer and must point to a string literal.
    auto cut = [this](DragTarget* side, engine::Ref<audio::AudioClip> sfx, int track, const char* animation) {
        return AwaitItemPlacement()
            ->Items(itemMetalCutter.Get())
            ->Targets(side)
            ->ConsumeItem(false)
            ->OnCorrectPlacement(
                [this, sfx, track, animation](DraggableItem*, IDragTarget*, engine::Vector3) {
                    PlayDelayed(0.13f, sfx);
                    Track(skelGraphic, track, animation);
                });
    };
    // Adapts an effect without parameters to the placement callback, which receives the item, the
    // target and the drop position, for steps that need none of the three.
    auto then = [](std::function<void()> effect) {
        return [effect = std::move(effect)](DraggableItem*, IDragTarget*, engine::Vector3) { effect(); };
    };

    // The first stage runs the zap loop beside the sign-then-key chain. The loop repeats while
    // isDoorOpened_ is false; once the key sets the flag the guard fails, and the inverter turns
    // that failure into the success the parallel stage needs. CanBeHint(false) keeps the zapping
    // drops out of the hints.
    return BT::Sequence(
        BT::Parallel(BT::Inverter(BT::RepeatUntilFailure(
                         BT::Guard([this] { return !isDoorOpened_; },
                                   AwaitItemPlacement()
                                       ->ItemsList(tools)
                                       ->Targets(targetHighVoltage.Get())
                                       ->ConsumeItem(false)
                                       ->CanBeHint(false)
                                       ->OnCorrectPlacement([this](DraggableItem*, IDragTarget*,
                                                                   engine::Vector3 at) { Zap(at); })))),
                     BT::Sequence(AwaitItemDiscard(itemSign.Get())->OnCorrectPlacement(then([this] {
                         Play(sfxItemPlaced);
                     })),
                                  SetItemsInteractive(true, {itemKey.Get()}),
                                  AwaitItemPlacement()
                                      ->Items(itemKey.Get())
                                      ->Targets(targetLock.Get())
                                      ->OnCorrectPlacement(then([this] {
                                          Play(sfxMetalMoved);
                                          PlayDelayed(0.9f, sfxPunch);
                                          Track(skelGraphic, TRACK_LOCK, "Lock-Unlocked");
                                          isDoorOpened_ = true;
                                      })))),
        ConsumeItems(tools), BT::WaitRealTime(2.4f),
        BT::Name(BT::Action([this] {
                     // The delays count from this action. The last door sound starts at 5 s and
                     // the wait after the action is 5.25 s, so the next tools appear a quarter of
                     // a second after that sound begins.
                     Play(sfxAlarm);
                     PlayDelayed(3.84f, sfxMetalDoor0);
                     PlayDelayed(4.22f, sfxMetalDoor2);
                     PlayDelayed(4.52f, sfxMetalDoor3);
                     PlayDelayed(4.83f, sfxMetalDoor0);
                     PlayDelayed(5.f, sfxMetalDoor1);
                     Track(skelGraphic, TRACK_WALL, "Wall-Appear");
                 }),
                 "Wall Appear"),
        BT::WaitRealTime(5.25f), ShowItems({itemPlunger.Get(), itemPencil.Get(), itemMetalCutter.Get()}),
        AwaitItemPlacement()
            ->Items(itemPencil.Get())
            ->Targets(targetCanvas.Get())
            ->OnCorrectPlacement(then([this] {
                Play(sfxPencil);
                Track(skelGraphic, TRACK_WALL, "Wall-Drawing");
            })),
        BT::Parallel(cut(targetCutterTop.Get(), sfxMetalCutter0, TRACK_CUTTER_TOP, "Cut-Top"),
                     cut(targetCutterBot.Get(), sfxMetalCutter1, TRACK_CUTTER_BOT, "Cut-Bot"),
                     cut(targetCutterRight.Get(), sfxMetalCutter2, TRACK_CUTTER_RIGHT, "Cut-Right"),
                     cut(targetCutterLeft.Get(), sfxMetalCutter3, TRACK_CUTTER_LEFT, "Cut-Left")),
        ConsumeItems({itemMetalCutter.Get()}),
        AwaitItemPlacement()
            ->Items(itemPlunger.Get())
            ->Targets(targetCanvas.Get())
            ->OnCorrectPlacement(then([this] {
                Play(sfxPop);
                Track(skelGraphic, TRACK_PLUNGER, "Plunger");
            })),
        BT::WaitRealTime(0.55f), ShowItems({itemWallCut.Get()}),
        BT::Name(BT::Action([this] { Track(skelGraphic, TRACK_WALL_HOLE, "Wall-Hole"); }),
                 "Wall hole animation"),
        AwaitItemDiscard(itemWallCut.Get())->OnCorrectPlacement(then([this] { Play(sfxItemPlaced); })),
        BT::WaitRealTime(0.2f),
        BT::Name(BT::Action([this] {
                     // The punch comes 2.12 s into the closing animation, and the 3.4 s wait
                     // leaves another 1.28 s before the level finishes.
                     PlayDelayed(2.12f, sfxPunch);
                     Track(skelGraphic, TRACK_WALL_HOLE, "Wall-Disappear");
                 }),
                 "Wall disappear animation"),
        BT::WaitRealTime(3.4f), FinishLevel());
}

}  // namespace game
