/*
 * Builds the cable box puzzle as one behaviour tree sequence. Serialize binds the scene
 * references, and PrepareScript reads them to set the starting state and assemble the steps, so
 * they have to be filled in before it runs. Each step waits for a discard or a placement and then
 * plays a sound, switches an object or sets an animation on the one shared skeleton. The coloured
 * wires sit in a parallel group, and all the other steps run strictly one after another.
 */
#include "game/DragItemGame/Levels/CableManagement/DigLevelCableManagement.h"

#include "game/Common/BehaviorTree/BehaviorTreeExtensions.h"
#include "game/DragItemGame/Levels/PuzzleEffects.h"
#include "platform/engine/Fields.h"

namespace game {

using BT = BehaviorTreeExtensions;
using namespace puzzle;

void DigLevelCableManagement::Serialize(engine::Fields& f) {
    DragItemBehaviorTreeLevel::Serialize(f);
    // The string is the key and the reference is the member, so renaming a member does not change
    // the key it is looked up by.
    f("skelGraphic", skelGraphic);
    f("boxLid", boxLid);
    f("itemBoxLid", itemBoxLid);
    f("itemHugeBoxLid", itemHugeBoxLid);
    f("itemWireWhite", itemWireWhite);
    f("itemWireBlue", itemWireBlue);
    f("itemWireGreen", itemWireGreen);
    f("itemWireRed", itemWireRed);
    f("itemWireYellow", itemWireYellow);
    f("itemWirePurple", itemWirePurple);
    f("targetWirePurple", targetWirePurple);
    f("targetWireBlue", targetWireBlue);
    f("targetWireGreen", targetWireGreen);
    f("targetWireYellow", targetWireYellow);
    f("targetWireRed", targetWireRed);
    f("targetBoxLid", targetBoxLid);
    f("sfxMetalMoved1", sfxMetalMoved1);
    f("sfxItemPlaced0", sfxItemPlaced0);
    f("sfxItemPlaced2", sfxItemPlaced2);
    f("sfxItemPlaced3", sfxItemPlaced3);
}

bt::TaskPtr DigLevelCableManagement::PrepareScript() {
    DefaultMixZero(skelGraphic);
    // The white wire stays locked until the huge lid is discarded, when the first step of the
    // sequence unlocks it.
    itemWireWhite->isInteractive = false;
    // Builds one wire's branch: wait for this item on this socket, then animate it. Each wire has
    // its own track, so one plugged in later does not replace the animation of an earlier one.
    auto wire = [this](DraggableItem* item, DragTarget* socket, int track, const char* animation,
                       engine::Ref<audio::AudioClip> clip) {
        return BT::Sequence(AwaitItemPlacement()->Items(item)->Targets(socket),
                            BT::Action([this, track, animation, clip] {
                                // Runs long after PrepareScript has returned, so track, animation
                                // and clip are captured by value; references to the helper's
                                // parameters would dangle.
                                Track(skelGraphic, track, animation);
                                Play(clip);
                            }));
    };
    return BT::Sequence(
        BT::Sequence(AwaitItemDiscard(itemHugeBoxLid.Get()), BT::Action([this] {
                         Play(sfxMetalMoved1);
                         itemWireWhite->isInteractive = true;
                     })),
        ShowItems({itemWireGreen.Get(), itemWireBlue.Get(), itemWirePurple.Get(), itemWireRed.Get(),
                   itemWireYellow.Get()}),
        BT::Sequence(AwaitItemDiscard(itemWireWhite.Get()), BT::Action([this] { Play(sfxItemPlaced0); })),
        BT::Parallel(
            wire(itemWirePurple.Get(), targetWirePurple.Get(), TRACK_WIRE_PURPLE, "Purple", sfxItemPlaced0),
            wire(itemWireBlue.Get(), targetWireBlue.Get(), TRACK_WIRE_BLUE, "Blue", sfxItemPlaced2),
            wire(itemWireGreen.Get(), targetWireGreen.Get(), TRACK_WIRE_GREEN, "Green", sfxItemPlaced3),
            wire(itemWireYellow.Get(), targetWireYellow.Get(), TRACK_WIRE_YELLOW, "Yellow", sfxItemPlaced3),
            wire(itemWireRed.Get(), targetWireRed.Get(), TRACK_WIRE_RED, "Red", sfxItemPlaced3)),
        ShowItems({itemBoxLid.Get()}),
        BT::Sequence(AwaitItemPlacement()->Items(itemBoxLid.Get())->Targets(targetBoxLid.Get()),
                     BT::Action([this] {
                         Play(sfxMetalMoved1);
                         // boxLid is a separate object from the draggable itemBoxLid, and it is
                         // switched on only after that item reaches targetBoxLid.
                         boxLid->SetActive(true);
                     })),
        BT::WaitRealTime(1.f), FinishLevel());
}

}  // namespace game
