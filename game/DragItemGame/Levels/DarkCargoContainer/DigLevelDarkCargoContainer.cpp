/*
 * Runs a strict unlocking chain as a behaviour tree. PrepareScript first makes everything but one
 * box non-interactive, then alternates steps that wait for a discard or placement with steps that
 * free the next item. The speakers and the locks are the two places where a pair can be done in
 * either order. Lock and door animations share one skeleton but use separate tracks, and the
 * darkness is a canvas group faded out when the lamp is placed.
 */
#include "game/DragItemGame/Levels/DarkCargoContainer/DigLevelDarkCargoContainer.h"

#include "game/Common/BehaviorTree/BehaviorTreeExtensions.h"
#include "game/DragItemGame/Levels/PuzzleEffects.h"
#include "platform/engine/Fields.h"
#include "platform/tween/UiTweens.h"

namespace game {

using BT = BehaviorTreeExtensions;
using namespace puzzle;

void DigLevelDarkCargoContainer::Serialize(engine::Fields& f) {
    DragItemBehaviorTreeLevel::Serialize(f);
    f("skelGraphic", skelGraphic);
    f("itemLamp", itemLamp);
    f("itemBox0", itemBox0);
    f("itemBox1", itemBox1);
    f("itemCrowbar", itemCrowbar);
    f("itemCutter", itemCutter);
    f("itemSpeaker0", itemSpeaker0);
    f("itemSpeaker1", itemSpeaker1);
    f("itemMusicCase", itemMusicCase);
    f("itemGuitarCase", itemGuitarCase);
    f("itemFridge", itemFridge);
    f("targetLamp", targetLamp);
    f("targetLock0", targetLock0);
    f("targetLock1", targetLock1);
    f("sfxLightOn", sfxLightOn);
    f("sfxBox0", sfxBox0);
    f("sfxBox1", sfxBox1);
    f("sfxItemPlaced0", sfxItemPlaced0);
    f("sfxItemPlaced1", sfxItemPlaced1);
    f("sfxItemPlaced2", sfxItemPlaced2);
    f("sfxItemPlaced3", sfxItemPlaced3);
    f("sfxCut0", sfxCut0);
    f("sfxCut1", sfxCut1);
    f("sfxDoorOpen", sfxDoorOpen);
    f("darknessAnimator", darknessAnimator);
}

bt::TaskPtr DigLevelDarkCargoContainer::PrepareScript() {
    DefaultMixZero(skelGraphic);
    // itemBox0 is the one item left out, as it is the first the player must move. An item added to
    // the level needs an entry here and a matching SetItemsInteractive step below, or it is either
    // free too early or never freed.
    for (auto* item :
         {itemBox1.Get(), itemLamp.Get(), itemCrowbar.Get(), itemCutter.Get(), itemSpeaker0.Get(),
          itemSpeaker1.Get(), itemMusicCase.Get(), itemGuitarCase.Get(), itemFridge.Get()})
        item->isInteractive = false;
    // Both tools are accepted on both locks, so the player may use the cutter or the crowbar on
    // either one.
    const std::vector<DraggableItem*> lockTools = {itemCutter.Get(), itemCrowbar.Get()};
    auto sound = [](engine::Ref<audio::AudioClip> clip) {
        return [clip](DraggableItem*, IDragTarget*, engine::Vector3) { Play(clip); };
    };
    // The clip comes in by value, so the move consumes only this copy. The member stays usable,
    // which matters for sfxItemPlaced1, passed once for the music case and again for the fridge.
    auto discard = [&](DraggableItem* item, engine::Ref<audio::AudioClip> clip) {
        return AwaitItemDiscard(item)->OnCorrectPlacement(sound(std::move(clip)));
    };
    // The outer captures by reference are used only while the tree is being built. The inner
    // callback fires later, so it copies the clip, track and animation name.
    auto lock = [&](DragTarget* target, engine::Ref<audio::AudioClip> clip, int track,
                    const char* animation) {
        return AwaitItemPlacement()->ItemsList(lockTools)->Targets(target)->OnCorrectPlacement(
            [this, clip, track, animation](DraggableItem*, IDragTarget*, engine::Vector3) {
                Play(clip);
                Track(skelGraphic, track, animation);
            });
    };
    return BT::Sequence(
        discard(itemBox0.Get(), sfxBox0), SetItemsInteractive(true, {itemBox1.Get()}),
        discard(itemBox1.Get(), sfxBox1), SetItemsInteractive(true, {itemLamp.Get()}),
        AwaitItemPlacement()
            ->Items(itemLamp.Get())
            ->Targets(targetLamp.Get())
            ->OnCorrectPlacement([this](DraggableItem*, IDragTarget*, engine::Vector3) {
                Play(sfxLightOn);
                // The callback only starts this 0.75 second fade and the sequence does not wait
                // for it, so the guitar case becomes interactive while the container is still
                // brightening.
                tween::DOFade(darknessAnimator.Get(), 0, 0.75f)
                    .SetUpdate(true)
                    .SetLink(darknessAnimator.Get());
            }),
        SetItemsInteractive(true, {itemGuitarCase.Get()}), discard(itemGuitarCase.Get(), sfxItemPlaced0),
        SetItemsInteractive(true, {itemMusicCase.Get()}), discard(itemMusicCase.Get(), sfxItemPlaced1),
        SetItemsInteractive(true, {itemSpeaker0.Get(), itemSpeaker1.Get()}),
        BT::Parallel(discard(itemSpeaker0.Get(), sfxItemPlaced2),
                     discard(itemSpeaker1.Get(), sfxItemPlaced3)),
        SetItemsInteractive(true, {itemFridge.Get()}), discard(itemFridge.Get(), sfxItemPlaced1),
        SetItemsInteractive(true, lockTools),
        BT::Parallel(lock(targetLock0.Get(), sfxCut1, TRACK_LOCK_TOP, "LockTop"),
                     lock(targetLock1.Get(), sfxCut0, TRACK_LOCK_BOT, "LockBot")),
        BT::WaitRealTime(0.9f),
        BT::Name(BT::Action([this] {
                     // Starts 0.9 seconds after the second lock is done, leaving its animation
                     // time to show. The level finishes 1.3 seconds after this, 2.2 seconds after
                     // that last lock.
                     Play(sfxDoorOpen);
                     Track(skelGraphic, TRACK_DOOR, "DoorOpen");
                 }),
                 "Animate door open"),
        BT::WaitRealTime(1.3f), FinishLevel());
}

}  // namespace game
