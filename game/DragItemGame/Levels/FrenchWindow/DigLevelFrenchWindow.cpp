/*
 * Turns the window scene into one behaviour tree that the player's drops move forward. Apart from
 * the two pots, which may go in either order, the steps run strictly one after another. The left
 * window, the right window and the poodle animate on separate skeleton tracks, so a change to one
 * leaves the others playing. The references handled by Serialize must be set before PrepareScript
 * runs, because it takes raw pointers from them while it builds the tree.
 */
#include "game/DragItemGame/Levels/FrenchWindow/DigLevelFrenchWindow.h"

#include "game/Common/BehaviorTree/BehaviorTreeExtensions.h"
#include "game/DragItemGame/Levels/PuzzleEffects.h"
#include "platform/engine/Fields.h"

namespace game {

using BT = BehaviorTreeExtensions;
using namespace puzzle;

void DigLevelFrenchWindow::Serialize(engine::Fields& f) {
    DragItemBehaviorTreeLevel::Serialize(f);
    f("skelGraphic", skelGraphic);
    f("itemPotFlowers", itemPotFlowers);
    f("itemPotGreen", itemPotGreen);
    f("itemBone", itemBone);
    f("itemScissors", itemScissors);
    f("itemHandWindow0", itemHandWindow0);
    f("itemHandWindow1", itemHandWindow1);
    f("targetBush", targetBush);
    f("targetWindowRightLeft", targetWindowRightLeft);
    f("targetWindowRightRight", targetWindowRightRight);
    f("targetWindowLeft", targetWindowLeft);
    f("targetDog", targetDog);
    f("sfxPop", sfxPop);
    f("sfxCut", sfxCut);
    f("sfxDoorKnock0", sfxDoorKnock0);
    f("sfxDoorKnock1", sfxDoorKnock1);
    f("sfxDoorOpen", sfxDoorOpen);
    f("sfxWhip", sfxWhip);
    f("sfxDogBark", sfxDogBark);
}

bt::TaskPtr DigLevelFrenchWindow::PrepareScript() {
    DefaultMixZero(skelGraphic);
    Track(skelGraphic, TRACK_WINDOW_LEFT, "DoorLeft/Idle");
    Track(skelGraphic, TRACK_WINDOW_RIGHT, "DoorRight/Idle");
    // Returns the await itself rather than a finished step, so a caller can still chain
    // ConsumeItem(false) onto it.
    auto place = [this](DraggableItem* item, DragTarget* target) {
        return AwaitItemPlacement()->Items(item)->Targets(target);
    };
    auto pop = [this] { Play(sfxPop); };
    // The first hand serves two targets in turn, so both of its placements keep it in play and an
    // explicit ConsumeItem removes it after the second. If the first placement used it up, the
    // left window could not be closed.
    return BT::Sequence(
        BT::Parallel(BT::Sequence(AwaitItemDiscard(itemPotFlowers.Get()), BT::Action(pop)),
                     BT::Sequence(AwaitItemDiscard(itemPotGreen.Get()), BT::Action(pop))),
        BT::Sequence(place(itemHandWindow0.Get(), targetWindowRightLeft.Get())->ConsumeItem(false),
                     BT::Action([this] {
                         Play(sfxDoorOpen);
                         // The delay belongs to the sound alone: the tree goes on to the next
                         // placement without waiting for the bark.
                         PlayDelayed(1.75f, sfxDogBark);
                         Track(skelGraphic, TRACK_WINDOW_RIGHT, "DoorRight/Open");
                         Track(skelGraphic, TRACK_POODLE, "Poodle/Appear");
                         State(skelGraphic).AddAnimation(TRACK_POODLE, "Poodle/Idle", true, 0);
                     })),
        BT::Sequence(place(itemHandWindow0.Get(), targetWindowLeft.Get())->ConsumeItem(false),
                     BT::Action([this] {
                         Play(sfxDoorKnock0);
                         Track(skelGraphic, TRACK_WINDOW_LEFT, "DoorLeft/Close");
                     })),
        BT::Action([this] { ConsumeItem(itemHandWindow0.Get()); }), BT::WaitRealTime(0.28f),
        ShowItems({itemBone.Get()}), BT::Sequence(place(itemBone.Get(), targetDog.Get()), BT::Action([this] {
                                                      Play(sfxPop);
                                                      // The whip sounds at 1.287 s and the tree waits
                                                      // 1.419 s, so the scissors and second hand appear
                                                      // about 0.13 s after it.
                                                      PlayDelayed(1.287f, sfxWhip);
                                                      Track(skelGraphic, TRACK_POODLE, "Poodle/Disappear");
                                                  })),
        BT::WaitRealTime(1.419f), ShowItems({itemScissors.Get()}), ShowItems({itemHandWindow1.Get()}),
        BT::Sequence(place(itemScissors.Get(), targetBush.Get()), BT::Action([this] {
                         Play(sfxCut);
                         // Shares the right window's track, so it replaces the open pose and is
                         // itself replaced by the closing animation.
                         Track(skelGraphic, TRACK_WINDOW_RIGHT, "DoorRight/Bush");
                     })),
        BT::Sequence(place(itemHandWindow1.Get(), targetWindowRightRight.Get()), BT::Action([this] {
                         Play(sfxDoorKnock1);
                         Track(skelGraphic, TRACK_WINDOW_RIGHT, "DoorRight/Close");
                     })),
        BT::WaitRealTime(1.7f), FinishLevel());
}

}  // namespace game
