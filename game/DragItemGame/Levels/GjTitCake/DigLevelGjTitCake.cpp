/*
 * Runs two doors and two cakes as parallel branches that meet in three shared toppings. The
 * toppings start locked; discarding the left door frees the cream, and discarding the right door
 * frees the cherry and sprinkles. Both cakes follow the same recipe, built by one helper with
 * different targets, tracks and sounds. The level finishes 1.2 s after both doors and both cakes
 * are done.
 */
#include "game/DragItemGame/Levels/GjTitCake/DigLevelGjTitCake.h"

#include "game/Common/BehaviorTree/BehaviorTreeExtensions.h"
#include "game/DragItemGame/Levels/PuzzleEffects.h"
#include "platform/engine/Fields.h"

namespace game {

using BT = BehaviorTreeExtensions;
using namespace puzzle;

void DigLevelGjTitCake::Serialize(engine::Fields& f) {
    DragItemBehaviorTreeLevel::Serialize(f);
    f("skelGraphic", skelGraphic);
    f("itemCupJunkL", itemCupJunkL);
    f("itemCupJunkR", itemCupJunkR);
    f("itemCherry", itemCherry);
    f("itemWhipperCream", itemWhipperCream);
    f("itemSweetSprinkle", itemSweetSprinkle);
    f("itemDoorL", itemDoorL);
    f("itemDoorR", itemDoorR);
    f("targetTitL", targetTitL);
    f("targetTitR", targetTitR);
    f("sfxPop", sfxPop);
    f("sfxBox0", sfxBox0);
    f("sfxBox1", sfxBox1);
    f("sfxItemPut0", sfxItemPut0);
    f("sfxItemPut1", sfxItemPut1);
}

bt::TaskPtr DigLevelGjTitCake::PrepareScript() {
    DefaultMixZero(skelGraphic);
    // The cake branches do not wait for the doors, so these locks are what keeps a topping out of
    // reach until its door is gone. The door handlers below lift them.
    itemCherry->SetInteractive(false);
    itemSweetSprinkle->SetInteractive(false);
    itemWhipperCream->SetInteractive(false);
    // A topping stays in play for the other cake.
    auto topping = [this](DraggableItem* item, DragTarget* cake, engine::Ref<audio::AudioClip> clip,
                          int track, const char* animation) {
        // ConsumeItem(false) matters because both cakes await the same item; if the first cake
        // used it up, the second could never be completed.
        return AwaitItemPlacement()->Items(item)->Targets(cake)->ConsumeItem(false)->OnCorrectPlacement(
            OnDrop([this, clip, track, animation] {
                Play(clip);
                Track(skelGraphic, track, animation);
            }));
    };
    // Capturing by reference works because this helper is called only while PrepareScript is
    // running. The handlers that outlive it capture copies instead.
    auto cake = [&](DraggableItem* junk, DragTarget* target, int creamTrack, const char* cream,
                    int cherryTrack, const char* cherry, engine::Ref<audio::AudioClip> sprinkleClip,
                    int sprinkleTrack, const char* sprinkle) {
        // Junk holds back only its own cake. With the left door gone and the right one still shut,
        // a cake can get as far as its cream; its cherry and sprinkle awaits then stay open until
        // the right door is discarded.
        return BT::Sequence(
            AwaitItemDiscard(junk)->OnCorrectPlacement(OnDrop([this] { Play(sfxPop); })),
            topping(itemWhipperCream.Get(), target, sfxPop, creamTrack, cream),
            BT::Parallel(topping(itemCherry.Get(), target, sfxPop, cherryTrack, cherry),
                         topping(itemSweetSprinkle.Get(), target, sprinkleClip, sprinkleTrack, sprinkle)));
    };
    return BT::Sequence(
        BT::Parallel(
            BT::Parallel(AwaitItemDiscard(itemDoorL.Get())->OnCorrectPlacement(OnDrop([this] {
                Play(sfxBox0);
                itemWhipperCream->SetInteractive(true);
            })),
                         AwaitItemDiscard(itemDoorR.Get())->OnCorrectPlacement(OnDrop([this] {
                             Play(sfxBox1);
                             itemCherry->SetInteractive(true);
                             itemSweetSprinkle->SetInteractive(true);
                         }))),
            cake(itemCupJunkL.Get(), targetTitL.Get(), TRACK_CREAM_LEFT, "TitLeft/Cream", TRACK_CHERRY_LEFT,
                 "TitLeft/Cherry", sfxItemPut0, TRACK_SPRINKLE_LEFT, "TitLeft/Sprinkle"),
            cake(itemCupJunkR.Get(), targetTitR.Get(), TRACK_CREAM_RIGHT, "TitRight/Cream",
                 TRACK_CHERRY_RIGHT, "TitRight/Cherry", sfxItemPut1, TRACK_SPRINKLE_RIGHT,
                 "TitRight/Sprinkle")),
        BT::WaitRealTime(1.2f), FinishLevel());
}

}  // namespace game
