/*
 * Restores a bakery sign in two phases. Cleaning the board and fixing its chain run in parallel;
 * after a short pause the stencils and sprays are shown and used one by one. Most items go to the
 * same target, the sign, so it is the position in the sequence and not the target that decides
 * which item counts next. Board, cleaned image and stencils animate on separate tracks.
 */
#include "game/DragItemGame/Levels/DigLevelFrenchBakerySign/DigLevelFrenchBakerySign.h"

#include "game/Common/Actions/ParallelAction.h"
#include "platform/engine/Fields.h"

namespace game {

void DigLevelFrenchBakerySign::Serialize(engine::Fields& f) {
    DragItemActionLevel::Serialize(f);
    f("itemBucket", itemBucket);
    f("itemChain", itemChain);
    f("itemStencilPlate", itemStencilPlate);
    f("itemStencilCroissant", itemStencilCroissant);
    f("itemSprayWhite", itemSprayWhite);
    f("itemSprayYellow", itemSprayYellow);
    f("targetSign", targetSign);
    f("targetChain", targetChain);
    f("sfxPaint", sfxPaint);
    f("sfxMetalMove", sfxMetalMove);
    f("sfxSwoosh", sfxSwoosh);
    f("sfxSpray", sfxSpray);
}

void DigLevelFrenchBakerySign::PrepareLevel() {
    SetTrack(TRACK_BOARD, "Board-Idle", true);
}

std::shared_ptr<SequenceAction> DigLevelFrenchBakerySign::PrepareSequence() {
    // One step on the sign: wait for the item, play its sound, set its animation on TRACK_STENCIL
    // and queue a follow-up if one is given. The sound pointer is read while the sequence is being
    // built, so the references must be set by then.
    auto onSign = [this](DraggableItem* item, audio::AudioClip* sound, const char* animation,
                         const char* then) {
        return AwaitThen(item, targetSign.Get(), [this, sound, animation, then] {
            Play(sound);
            SetTrack(TRACK_STENCIL, animation);
            // The stencils pass an idle here to hold until the spray arrives. The sprays pass
            // null, so the drawn picture stays until the next stencil takes over the track.
            if (then) QueueTrack(TRACK_STENCIL, then, false, 0);
        });
    };
    // All four tools are shown together, but they are awaited as plate, white, croissant, yellow.
    // Each spray has to follow its own stencil because its Draw animation replaces that stencil's
    // idle.
    return SequenceAction::Of(
        ParallelAction::Of(AwaitThen(itemBucket.Get(), targetSign.Get(),
                                     [this] {
                                         Play(sfxPaint.Get());
                                         SetTrack(TRACK_IMAGE, "Image-Cleaned");
                                     }),
                           AwaitThen(itemChain.Get(), targetChain.Get(),
                                     [this] {
                                         Play(sfxMetalMove.Get());
                                         // Replaces the idle started in PrepareLevel, which runs
                                         // on this same track. The cleaned image is on
                                         // TRACK_IMAGE, so bucket and chain do not disturb each
                                         // other in either order.
                                         SetTrack(TRACK_BOARD, "Board-Fixed");
                                     })),
        Wait(0.15f), Show(itemSprayYellow.Get()), Show(itemSprayWhite.Get()),
        Show(itemStencilCroissant.Get()), Show(itemStencilPlate.Get()),
        onSign(itemStencilPlate.Get(), sfxSwoosh.Get(), "Image-StencilPlate-Appear",
               "Image-StencilPlate-Idle"),
        onSign(itemSprayWhite.Get(), sfxSpray.Get(), "Image-StencilPlate-Draw", nullptr),
        onSign(itemStencilCroissant.Get(), sfxSwoosh.Get(), "Image-StencilCroissant-Appear",
               "Image-StencilCroissant-Idle"),
        onSign(itemSprayYellow.Get(), sfxSpray.Get(), "Image-StencilCroissant-Draw", nullptr), Wait(2.0f),
        CompleteLevel());
}

}  // namespace game
