/*
 * Builds a sorting puzzle whose three branches advance side by side, each accepted drop setting
 * off a sound. Each bin animates on its own track, so quick drops into different bins do not cut
 * each other off. The level finishes one second after the last branch is done.
 */
#include "game/DragItemGame/Levels/GarbageSort/DigLevelGarbageSort.h"

#include "game/Common/BehaviorTree/BehaviorTreeExtensions.h"
#include "game/DragItemGame/Levels/PuzzleEffects.h"
#include "platform/engine/Fields.h"

namespace game {

using BT = BehaviorTreeExtensions;
using namespace puzzle;

void DigLevelGarbageSort::Serialize(engine::Fields& f) {
    DragItemBehaviorTreeLevel::Serialize(f);
    f("skelGraphic", skelGraphic);
    f("itemPlastic", itemPlastic);
    f("itemMetals", itemMetals);
    f("itemOrganic", itemOrganic);
    f("itemPaper", itemPaper);
    f("targetPlastic", targetPlastic);
    f("targetMetals", targetMetals);
    f("targetOrganic", targetOrganic);
    f("sfxTrash", sfxTrash);
    f("sfxSwoosh", sfxSwoosh);
}

bt::TaskPtr DigLevelGarbageSort::PrepareScript() {
    DefaultMixZero(skelGraphic);
    // The captured track and animation are copies, since the handler runs long after this helper
    // has returned.
    auto bin = [this](DraggableItem* item, DragTarget* target, int track, const char* animation) {
        return AwaitItemPlacement()->Items(item)->Targets(target)->OnCorrectPlacement(
            [this, track, animation](DraggableItem*, IDragTarget*, engine::Vector3) {
                Play(sfxTrash);
                Track(skelGraphic, track, animation);
            });
    };
    // Only the organic bin has a precondition. Plastic, paper, metals, organic is a valid order,
    // while organic waste offered before the paper is gone has no await running for it yet.
    return BT::Sequence(
        BT::Parallel(BT::Sequence(AwaitItemDiscard(itemPaper.Get())
                                      ->OnCorrectPlacement([this](DraggableItem*, IDragTarget*,
                                                                  engine::Vector3) { Play(sfxSwoosh); }),
                                  bin(itemOrganic.Get(), targetOrganic.Get(), TRACK_ORGANIC, "Organic")),
                     bin(itemPlastic.Get(), targetPlastic.Get(), TRACK_PLASTIC, "Plastic"),
                     bin(itemMetals.Get(), targetMetals.Get(), TRACK_METALS, "Metals")),
        BT::WaitRealTime(1.f), FinishLevel());
}

}  // namespace game
