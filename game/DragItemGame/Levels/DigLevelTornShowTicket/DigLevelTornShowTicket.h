/*
 * Declares a level whose steps draw on one skeleton through numbered tracks, one for each piece
 * and tape strip and one shared by ironing and inking. The item and target references are filled
 * through Serialize, and PrepareSequence then turns them into the chain of steps.
 */
#pragma once
// A torn show ticket put back together: its six pieces laid in place, the seams taped, the ticket
// ironed flat and its stamp inked again.
#include <array>

#include "game/Common/DragItemGame/DragItemActionLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"

namespace game {

class DigLevelTornShowTicket : public DragItemActionLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelTornShowTicket";

    // Piece and tape tracks must stay consecutive: PlacePiece adds its index to TRACK_PIECE_0, and
    // the cleanup after ironing empties everything from 0 through TRACK_TAPE_2. TRACK_IRON has to
    // stay outside that range.
    static constexpr int TRACK_PIECE_0 = 0;
    static constexpr int TRACK_PIECE_1 = 1;
    static constexpr int TRACK_PIECE_2 = 2;
    static constexpr int TRACK_PIECE_3 = 3;
    static constexpr int TRACK_PIECE_4 = 4;
    static constexpr int TRACK_PIECE_5 = 5;
    static constexpr int TRACK_TAPE_0 = 6;
    static constexpr int TRACK_TAPE_1 = 7;
    static constexpr int TRACK_TAPE_2 = 8;
    static constexpr int TRACK_IRON = 9;
    static constexpr int PIECE_COUNT = 6;

    engine::Ref<DraggableItem> itemPiece0, itemPiece1, itemPiece2, itemPiece3, itemPiece4, itemPiece5,
        itemTape, itemInk, itemIron;
    engine::Ref<DragTarget> targetTicket, targetPiece0, targetPiece1, targetPiece2, targetPiece3,
        targetPiece4, targetPiece5, targetTape0, targetTape1, targetInk;
    engine::Ref<audio::AudioClip> sfxItemPut, sfxTape0, sfxTape1, sfxTape2, sfxHehehehe, sfxIroning, sfxPunch,
        sfxInk0, sfxInk1, sfxInk2, sfxInk3, sfxPop;

    void Serialize(engine::Fields& f) override;

protected:
    std::shared_ptr<SequenceAction> PrepareSequence() override;

private:
    ActionPtr PlacePiece(int k);
};

}  // namespace game
