/*
 * Runs a jigsaw stage followed by a marker stage. Six placement tasks wait in parallel, so the
 * pieces can be laid in any order, and each one plays its own animation on its own track. When the
 * last piece is in place the decoy is hidden and the marker shown; using the marker on the whole
 * map plays the final animation, and the level finishes after a wait.
 */
#include "game/DragItemGame/Levels/TokyoMetroMap/DigLevelTokyoMetroMap.h"

#include <string>

#include "game/Common/BehaviorTree/BehaviorTreeExtensions.h"
#include "game/DragItemGame/Levels/PuzzleEffects.h"
#include "platform/engine/Fields.h"

namespace game {

using BT = BehaviorTreeExtensions;
using namespace puzzle;

void DigLevelTokyoMetroMap::Serialize(engine::Fields& f) {
    DragItemBehaviorTreeLevel::Serialize(f);
    f("skelGraphic", skelGraphic);
    f("itemMapFake", itemMapFake);
    f("itemMapP0", itemMapP0);
    f("itemMapP1", itemMapP1);
    f("itemMapP2", itemMapP2);
    f("itemMapP3", itemMapP3);
    f("itemMapP4", itemMapP4);
    f("itemMapP5", itemMapP5);
    f("itemMarker", itemMarker);
    f("targetMap", targetMap);
    f("targetP0", targetP0);
    f("targetP1", targetP1);
    f("targetP2", targetP2);
    f("targetP3", targetP3);
    f("targetP4", targetP4);
    f("targetP5", targetP5);
    f("sfxPop", sfxPop);
    f("sfxItemPut0", sfxItemPut0);
    f("sfxItemPut1", sfxItemPut1);
    f("sfxPencil", sfxPencil);
}

bt::TaskPtr DigLevelTokyoMetroMap::PrepareScript() {
    DefaultMixZero(skelGraphic);
    // Both arrays are read with the same index, so item k belongs to target k. The decoy
    // itemMapFake is in neither, which is why no task accepts it.
    DraggableItem* pieces[] = {itemMapP0.Get(), itemMapP1.Get(), itemMapP2.Get(),
                               itemMapP3.Get(), itemMapP4.Get(), itemMapP5.Get()};
    DragTarget* places[] = {targetP0.Get(), targetP1.Get(), targetP2.Get(),
                            targetP3.Get(), targetP4.Get(), targetP5.Get()};
    // For k = 3 this pairs itemMapP3 with targetP3 and plays "Piece3" on track 0 + 3 = 3. The
    // helper may refer to the local arrays because it is called only while the tree is being
    // built; the callback runs later and so copies this and k.
    auto piece = [&](int k) {
        return Then(AwaitItemPlacement()->Items(pieces[k])->Targets(places[k]), [this, k] {
            Play(sfxPop);
            Track(skelGraphic, TRACK_MAP_0 + k, "Piece" + std::to_string(k));
        });
    };
    return BT::Sequence(BT::Parallel(piece(0), piece(1), piece(2), piece(3), piece(4), piece(5)),
                        HideItems({itemMapFake.Get()}), ShowItems({itemMarker.Get()}),
                        Then(AwaitItemPlacement()->Items(itemMarker.Get())->Targets(targetMap.Get()),
                             [this] {
                                 // Both sounds are timed against the marker animation started
                                 // here, and the 3.5 s wait after the step lets it play before the
                                 // level ends.
                                 PlayDelayed(0.23f, sfxItemPut1);
                                 PlayDelayed(0.528f, sfxPencil);
                                 Track(skelGraphic, TRACK_MARKER, "Marker");
                             }),
                        BT::WaitRealTime(3.5f), FinishLevel());
}

}  // namespace game
