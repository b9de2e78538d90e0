/*
 * Scripts one drag-and-drop level as a chain of steps, where an awaited drop or discard plays a
 * sound and often starts an animation on a numbered track before the next step opens. PrepareLevel
 * locks three packs and the sequence unlocks them later, so the two methods have to be changed
 * together. Packs and covers exist twice: as items that are taken out and discarded, and as
 * separate Inventory items that are dropped back on targetInside.
 */
#include "game/DragItemGame/Levels/DigLevelGjBusLuggage/DigLevelGjBusLuggage.h"

#include "game/Common/Actions/ParallelAction.h"
#include "platform/engine/Fields.h"

namespace game {

void DigLevelGjBusLuggage::Serialize(engine::Fields& f) {
    DragItemActionLevel::Serialize(f);
    f("itemBagRed", itemBagRed);
    f("itemBagYellow", itemBagYellow);
    f("itemCoverRed", itemCoverRed);
    f("itemCoverYellow", itemCoverYellow);
    f("itemPackYellow", itemPackYellow);
    f("itemPackRed", itemPackRed);
    f("itemPackBlue", itemPackBlue);
    f("itemPackYellowInventory", itemPackYellowInventory);
    f("itemPackRedInventory", itemPackRedInventory);
    f("itemPackBlueInventory", itemPackBlueInventory);
    f("itemCoverYellowInventory", itemCoverYellowInventory);
    f("itemCoverRedInventory", itemCoverRedInventory);
    f("targetInside", targetInside);
    f("sfxPop", sfxPop);
    f("sfxCloth0", sfxCloth0);
    f("sfxCloth1", sfxCloth1);
    f("sfxCloth2", sfxCloth2);
    f("sfxClothSoft0", sfxClothSoft0);
    f("sfxClothSoft1", sfxClothSoft1);
    f("sfxClothSoft2", sfxClothSoft2);
    f("sfxChestOpen", sfxChestOpen);
    f("sfxChestClose0", sfxChestClose0);
    f("sfxChestClose1", sfxChestClose1);
}

// The three refs are dereferenced directly, so they must be set before this runs. The sequence
// shows these packs while the red cover still waits to be discarded; the lock keeps them from
// being dragged until the MakeInteractive steps that follow that discard.
void DigLevelGjBusLuggage::PrepareLevel() {
    itemPackYellow->SetInteractive(false);
    itemPackRed->SetInteractive(false);
    itemPackBlue->SetInteractive(false);
}

std::shared_ptr<SequenceAction> DigLevelGjBusLuggage::PrepareSequence() {
    // Makes the await step for one pack. The inner callback copies sound, track and animation
    // because it runs at the drop, when the parameters of this helper are long gone; capturing
    // them by reference would leave them dangling.
    auto inventoryPack = [this](DraggableItem* pack, audio::AudioClip* sound, int track,
                                const char* animation) {
        return AwaitThen(pack, targetInside.Get(), [this, sound, track, animation] {
            Play(sound);
            SetTrack(track, animation);
        });
    };
    return SequenceAction::Of(
        AwaitThen(itemBagRed.Get(), targetInside.Get(),
                  [this] {
                      Play(sfxPop.Get());
                      SetTrack(TRACK_BAG_RED, "RedBag-Appear");
                      // Queued behind the appear animation on the same track, so the drawn cover
                      // goes without any action by the player. After the 0.5 wait itemCoverRed is
                      // shown as the cover that can be dragged.
                      QueueTrack(TRACK_BAG_RED, "RedBag-Cover-Removed", false, 0);
                  }),
        Wait(0.5f), Show(itemCoverRed.Get()), Show(itemPackYellow.Get()), Show(itemPackRed.Get()),
        Show(itemPackBlue.Get()), AwaitDiscardThen(itemCoverRed.Get(), [this] { Play(sfxChestOpen.Get()); }),
        MakeInteractive(itemPackYellow.Get()), MakeInteractive(itemPackBlue.Get()),
        MakeInteractive(itemPackRed.Get()),
        ParallelAction::Of(AwaitDiscardThen(itemPackYellow.Get(), [this] { Play(sfxCloth0.Get()); }),
                           AwaitDiscardThen(itemPackRed.Get(), [this] { Play(sfxCloth1.Get()); }),
                           AwaitDiscardThen(itemPackBlue.Get(), [this] { Play(sfxCloth2.Get()); })),
        AwaitThen(itemBagYellow.Get(), targetInside.Get(),
                  [this] {
                      Play(sfxPop.Get());
                      SetTrack(TRACK_BAG_YELLOW, "YellowBag-Appear");
                      QueueTrack(TRACK_BAG_YELLOW, "YellowBag-Cover-Removed", false, 0);
                  }),
        Wait(0.33f), Show(itemCoverYellow.Get()),
        AwaitDiscardThen(itemCoverYellow.Get(), [this] { Play(sfxChestOpen.Get()); }),
        Show(itemPackYellowInventory.Get()), Show(itemPackRedInventory.Get()),
        Show(itemPackBlueInventory.Get()),
        ParallelAction::Of(
            inventoryPack(itemPackRedInventory.Get(), sfxClothSoft0.Get(), TRACK_PACK_RED, "PackRed-Appear"),
            inventoryPack(itemPackBlueInventory.Get(), sfxClothSoft1.Get(), TRACK_PACK_BLUE,
                          "PackBlue-Appear"),
            inventoryPack(itemPackYellowInventory.Get(), sfxClothSoft2.Get(), TRACK_PACK_YELLOW,
                          "PackYellow-Appear")),
        Show(itemCoverRedInventory.Get()), Show(itemCoverYellowInventory.Get()),
        AwaitThen(itemCoverYellowInventory.Get(), targetInside.Get(),
                  [this] {
                      // Both covers are shown together but awaited in turn, yellow before red. The
                      // bag's own track is used again, so this animation takes over from
                      // YellowBag-Cover-Removed.
                      Play(sfxChestClose0.Get());
                      SetTrack(TRACK_BAG_YELLOW, "YellowBag-Cover-Appear");
                  }),
        AwaitThen(itemCoverRedInventory.Get(), targetInside.Get(),
                  [this] {
                      Play(sfxChestClose1.Get());
                      SetTrack(TRACK_BAG_RED, "RedBag-Cover-Appear");
                  }),
        Wait(1.0f), CompleteLevel());
}

}  // namespace game
