/*
 * Builds the sushi puzzle from three small helpers that nest: place waits for one item on one
 * target, serve adds the sound and reveals the finished food, and cut puts a knife step in front
 * of serve. PrepareScript combines them into parallel chains, so the player may work on the dishes
 * in any order and switch between them. Within a chain the order is fixed, since a prepared food
 * is shown only after its knife or egg step. When all chains are done the knife is removed and the
 * level finishes.
 */
#include "game/DragItemGame/Levels/SushiMatch/DigLevelSushiMatch.h"

#include "game/Common/BehaviorTree/BehaviorTreeExtensions.h"
#include "game/DragItemGame/Levels/PuzzleEffects.h"
#include "platform/engine/Fields.h"

namespace game {

using BT = BehaviorTreeExtensions;
using namespace puzzle;

// Each quoted name ties a reference to the stored level data, so a name must change in both places
// or in neither.
void DigLevelSushiMatch::Serialize(engine::Fields& f) {
    DragItemBehaviorTreeLevel::Serialize(f);
    f("itemSquid", itemSquid);
    f("itemFishGreenFull", itemFishGreenFull);
    f("itemFishGreenCut", itemFishGreenCut);
    f("itemEgg", itemEgg);
    f("itemKnife", itemKnife);
    f("itemPan", itemPan);
    f("itemPanBakedEggs", itemPanBakedEggs);
    f("itemDaikon", itemDaikon);
    f("itemFishBlueFull", itemFishBlueFull);
    f("itemFishBlueCut", itemFishBlueCut);
    f("itemKiwiFull", itemKiwiFull);
    f("itemKiwiCut", itemKiwiCut);
    f("decorDaikon", decorDaikon);
    f("decorFishGreenCut", decorFishGreenCut);
    f("decorPanBakedEgg", decorPanBakedEgg);
    f("decorSquid", decorSquid);
    f("decorFishBlueCut", decorFishBlueCut);
    f("decorKiwiCut", decorKiwiCut);
    f("targetDaikon", targetDaikon);
    f("targetFishGreenCut", targetFishGreenCut);
    f("targetPanBakedEgg", targetPanBakedEgg);
    f("targetSquid", targetSquid);
    f("targetFishBlueCut", targetFishBlueCut);
    f("targetKiwiCut", targetKiwiCut);
    f("targetKnife_FishGreen", targetKnife_FishGreen);
    f("targetEgg", targetEgg);
    f("targetKnife_FishBlue", targetKnife_FishBlue);
    f("targetKnife_Kiwi", targetKnife_Kiwi);
    f("sfxItemPlaced0", sfxItemPlaced0);
    f("sfxItemPlaced1", sfxItemPlaced1);
    f("sfxItemPlaced2", sfxItemPlaced2);
    f("sfxItemPlaced3", sfxItemPlaced3);
    f("sfxCut0", sfxCut0);
    f("sfxCut1", sfxCut1);
}

bt::TaskPtr DigLevelSushiMatch::PrepareScript() {
    // Returns the placement task still open to configuration, which lets the knife step add
    // ConsumeItem(false) while the food steps keep the default.
    auto place = [this](DraggableItem* item, DragTarget* target) {
        return this->AwaitItemPlacement()->Items(item)->Targets(target);
    };
    // The callback fires after this function has returned, so it holds its own clip and decor
    // references. The decor object stands for the food on the plate and must be assigned for every
    // dish.
    auto serve = [place](DraggableItem* food, DragTarget* target, engine::Ref<audio::AudioClip> clip,
                         engine::Ref<engine::GameObject> decor) {
        return Then(place(food, target), [clip, decor] {
            Play(clip);
            decor->SetActive(true);
        });
    };
    // The knife stays in play for every cut; the cut food replaces the whole one.
    auto cut = [this, place, serve](DragTarget* knifeTarget, engine::Ref<audio::AudioClip> cutClip,
                                    DraggableItem* whole, DraggableItem* piece, DragTarget* target,
                                    engine::Ref<audio::AudioClip> clip,
                                    engine::Ref<engine::GameObject> decor) {
        // Four steps in order: the knife lands on the whole food, the whole item is hidden, the
        // cut piece is shown, and the piece goes to its place. Swapping the items before the last
        // step is what makes the piece available to drag.
        return BT::Sequence(
            Then(place(itemKnife.Get(), knifeTarget)->ConsumeItem(false), [cutClip] { Play(cutClip); }),
            HideItems({whole}), ShowItems({piece}), serve(piece, target, clip, decor));
    };
    // The knife is consumed only after the parallel block, because three of its chains use it and
    // the player decides which of them comes last. Taking it away inside a chain would leave the
    // others without a tool.
    return BT::Sequence(
        BT::Parallel(
            serve(itemDaikon.Get(), targetDaikon.Get(), sfxItemPlaced0, decorDaikon),
            cut(targetKnife_FishGreen.Get(), sfxCut0, itemFishGreenFull.Get(), itemFishGreenCut.Get(),
                targetFishGreenCut.Get(), sfxItemPlaced3, decorFishGreenCut),
            BT::Sequence(
                Then(place(itemEgg.Get(), targetEgg.Get()), [this] { Play(sfxItemPlaced2); }),
                HideItems({itemPan.Get()}), ShowItems({itemPanBakedEggs.Get()}),
                serve(itemPanBakedEggs.Get(), targetPanBakedEgg.Get(), sfxItemPlaced1, decorPanBakedEgg)),
            serve(itemSquid.Get(), targetSquid.Get(), sfxItemPlaced1, decorSquid),
            cut(targetKnife_FishBlue.Get(), sfxCut1, itemFishBlueFull.Get(), itemFishBlueCut.Get(),
                targetFishBlueCut.Get(), sfxItemPlaced3, decorFishBlueCut),
            cut(targetKnife_Kiwi.Get(), sfxCut0, itemKiwiFull.Get(), itemKiwiCut.Get(), targetKiwiCut.Get(),
                sfxItemPlaced1, decorKiwiCut)),
        BT::WaitRealTime(1.f), BT::Action([this] { ConsumeItem(itemKnife.Get()); }), FinishLevel());
}

}  // namespace game
