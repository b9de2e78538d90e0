/*
 * Builds a repair level as one action sequence: six pieces in any order, three strips of tape,
 * then the iron and the ink. PlacePiece produces the six similar steps, and PrepareSequence
 * arranges them with the rest. Pieces and strips each play on a track of their own, so earlier
 * results stay visible while later ones are added. Once the ticket is ironed those tracks are
 * emptied, and the iron's track alone carries the picture.
 */
#include "game/DragItemGame/Levels/DigLevelTornShowTicket/DigLevelTornShowTicket.h"

#include <string>

#include "game/Common/Actions/ParallelAction.h"
#include "platform/engine/Fields.h"
#include "platform/skeleton/AnimationState.h"

namespace game {

void DigLevelTornShowTicket::Serialize(engine::Fields& f) {
    DragItemActionLevel::Serialize(f);
    f("itemPiece0", itemPiece0);
    f("itemPiece1", itemPiece1);
    f("itemPiece2", itemPiece2);
    f("itemPiece3", itemPiece3);
    f("itemPiece4", itemPiece4);
    f("itemPiece5", itemPiece5);
    f("itemTape", itemTape);
    f("itemInk", itemInk);
    f("itemIron", itemIron);
    f("targetTicket", targetTicket);
    f("targetPiece0", targetPiece0);
    f("targetPiece1", targetPiece1);
    f("targetPiece2", targetPiece2);
    f("targetPiece3", targetPiece3);
    f("targetPiece4", targetPiece4);
    f("targetPiece5", targetPiece5);
    f("targetTape0", targetTape0);
    f("targetTape1", targetTape1);
    f("targetInk", targetInk);
    f("sfxItemPut", sfxItemPut);
    f("sfxTape0", sfxTape0);
    f("sfxTape1", sfxTape1);
    f("sfxTape2", sfxTape2);
    f("sfxHehehehe", sfxHehehehe);
    f("sfxIroning", sfxIroning);
    f("sfxPunch", sfxPunch);
    f("sfxInk0", sfxInk0);
    f("sfxInk1", sfxInk1);
    f("sfxInk2", sfxInk2);
    f("sfxInk3", sfxInk3);
    f("sfxPop", sfxPop);
}

// Makes the step for piece k, which fits only the target with the same index. The two arrays must
// list items and targets in the same order. k has to lie in 0 to 5, because the array access below
// is unchecked.
ActionPtr DigLevelTornShowTicket::PlacePiece(int k) {
    const std::array<DraggableItem*, PIECE_COUNT> pieces{itemPiece0.Get(), itemPiece1.Get(),
                                                         itemPiece2.Get(), itemPiece3.Get(),
                                                         itemPiece4.Get(), itemPiece5.Get()};
    const std::array<DragTarget*, PIECE_COUNT> places{targetPiece0.Get(), targetPiece1.Get(),
                                                      targetPiece2.Get(), targetPiece3.Get(),
                                                      targetPiece4.Get(), targetPiece5.Get()};
    const size_t i = static_cast<size_t>(k);
    return AwaitThen(pieces[i], places[i], [this, k] {
        Play(sfxItemPut.Get());
        // The track and the animation name both come from k: piece 3 plays TicketPicene3 on track
        // 3. k is captured by value because the callback runs after PlacePiece has returned.
        SetTrack(TRACK_PIECE_0 + k, "TicketPicene" + std::to_string(k));
    });
}

// The iron and the tape are shown together, yet the iron's step is reached only after all three
// strips are on and the tape is consumed.
std::shared_ptr<SequenceAction> DigLevelTornShowTicket::PrepareSequence() {
    return SequenceAction::Of(
        ParallelAction::Of(PlacePiece(0), PlacePiece(1), PlacePiece(2), PlacePiece(3), PlacePiece(4),
                           PlacePiece(5)),
        Show(itemIron.Get()), Show(itemTape.Get()), Wait(0.3f),
        Run([this] { SetTrack(TRACK_IRON, "TicketMove"); }),
        // The first seam takes the tape twice, the second once, interleaved as the player likes.
        ParallelAction::Of(SequenceAction::Of(AwaitKeptThen(itemTape.Get(), targetTape0.Get(),
                                                            [this] {
                                                                // The tape is kept at each of its three drops, since
                                                                // the player may finish with either seam; Consume
                                                                // takes it away once both branches are done.
                                                                Play(sfxTape0.Get());
                                                                SetTrack(TRACK_TAPE_0, "Tape0");
                                                            }),
                                              AwaitKeptThen(itemTape.Get(), targetTape0.Get(),
                                                            [this] {
                                                                // The inner sequence makes this the second strip on
                                                                // the first seam, so Tape1 cannot play before Tape0.
                                                                Play(sfxTape1.Get());
                                                                SetTrack(TRACK_TAPE_1, "Tape1");
                                                            })),
                           AwaitKeptThen(itemTape.Get(), targetTape1.Get(),
                                         [this] {
                                             Play(sfxTape2.Get());
                                             SetTrack(TRACK_TAPE_2, "Tape2");
                                         })),
        Consume(itemTape.Get()),
        AwaitThen(itemIron.Get(), targetTicket.Get(),
                  [this] {
                      // Both sounds start well inside the 1.3 wait that follows, after which the
                      // separate pieces are removed.
                      PlayAt(0.25f, sfxPunch.Get());
                      PlayAt(0.4f, sfxIroning.Get());
                      SetTrack(TRACK_IRON, "Ironing");
                  }),
        Wait(1.3f), Run([this] {
            // The ironed ticket is one sheet again: the pieces and the tape strips go from the picture.
            if (auto* state = AnimState())
                for (int track = TRACK_PIECE_0; track <= TRACK_TAPE_2; ++track)
                    state->SetEmptyAnimation(track, 0);
        }),
        Wait(1.2f), Show(itemInk.Get()),
        AwaitThen(itemInk.Get(), targetInk.Get(),
                  [this] {
                      Play(sfxInk0.Get());
                      PlayAt(0.2f, sfxInk1.Get());
                      PlayAt(0.5f, sfxInk2.Get());
                      PlayAt(0.9f, sfxInk3.Get());
                      PlayAt(1.66f, sfxPop.Get());
                      // Replaces Ironing on the same track, which the emptying of tracks 0 to 8
                      // left alone. The last sound starts at 1.66, so the 2.8 wait leaves it a
                      // little over 1 before completion.
                      SetTrack(TRACK_IRON, "Ink");
                  }),
        Wait(2.8f), CompleteLevel());
}

}  // namespace game
