/*
 * Builds the treatment as two independent branches, one for the cucumber and one for the face,
 * which the player may interleave. Each drop handler starts its animations and sound directly, and
 * the closing sound and finish wait until both branches are done. The item and target references
 * must be set before PrepareScript runs, since it takes raw pointers from them, partly through
 * Slices.
 */
#include "game/DragItemGame/Levels/GjSaunaMonster/DigLevelGjSaunaMonster.h"

#include "game/Common/BehaviorTree/BehaviorTreeExtensions.h"
#include "game/DragItemGame/Levels/PuzzleEffects.h"
#include "platform/engine/Fields.h"

namespace game {

using BT = BehaviorTreeExtensions;
using namespace puzzle;

void DigLevelGjSaunaMonster::Serialize(engine::Fields& f) {
    DragItemBehaviorTreeLevel::Serialize(f);
    f("skelGraphic", skelGraphic);
    f("itemCreamTube", itemCreamTube);
    f("itemCucumberSlice0", itemCucumberSlice0);
    f("itemCucumberSlice1", itemCucumberSlice1);
    f("itemMask", itemMask);
    f("itemKnife", itemKnife);
    f("targetKnife", targetKnife);
    f("targetEyeL", targetEyeL);
    f("targetEyeR", targetEyeR);
    f("targetFace", targetFace);
    f("sfxPop", sfxPop);
    f("sfxCut", sfxCut);
    f("sfxSpongeClean0", sfxSpongeClean0);
    f("sfxJaySuccess", sfxJaySuccess);
}

bt::TaskPtr DigLevelGjSaunaMonster::PrepareScript() {
    DefaultMixZero(skelGraphic);
    // Loops on a track that no later step sets, so the idle motion goes on under the drop
    // animations.
    Track(skelGraphic, TRACK_MAIN, "Idle", true);
    // Either slice fits either eye; the one placed is used up.
    auto eye = [this](DragTarget* target, int track, const char* animation) {
        // The animation follows the eye, not the slice: slice 1 dropped on the left eye still
        // plays the left animation, and slice 0 is then left for the right eye.
        return AwaitItemPlacement()->ItemsList(Slices())->Targets(target)->OnCorrectPlacement(
            OnDrop([this, track, animation] {
                Track(skelGraphic, track, animation);
                Play(sfxPop);
            }));
    };
    // Knife, cream, right slice, mask, left slice is one valid order. The slices are shown only
    // after the cut, so neither eye can be covered before it. After the last drop the success
    // sound waits 0.25 s and the finish another 1 s.
    return BT::Sequence(
        BT::Parallel(
            BT::Sequence(AwaitItemPlacement()
                             ->Items(itemKnife.Get())
                             ->Targets(targetKnife.Get())
                             ->OnCorrectPlacement(OnDrop([this] {
                                 Track(skelGraphic, TRACK_CUCUMBER, "Cucumber");
                                 Track(skelGraphic, TRACK_KNIFE, "Knife");
                                 Play(sfxCut);
                             })),
                         ShowItems(Slices()),
                         BT::Parallel(eye(targetEyeL.Get(), TRACK_CUCUMBER_SLICE_LEFT, "CucumberSlice-L"),
                                      eye(targetEyeR.Get(), TRACK_CUCUMBER_SLICE_RIGHT, "CucumberSlice-R"))),
            BT::Sequence(AwaitItemPlacement()
                             ->Items(itemCreamTube.Get())
                             ->Targets(targetFace.Get())
                             ->OnCorrectPlacement(OnDrop([this] {
                                 // Cream and mask both land on the face target, so the sequence
                                 // decides which item counts. They also share this track, which
                                 // lets the mask animation replace the cream.
                                 Track(skelGraphic, TRACK_JAY, "Cream");
                                 Track(skelGraphic, TRACK_CREAM_TUBE, "CreamTube");
                                 Play(sfxSpongeClean0);
                             })),
                         AwaitItemPlacement()
                             ->Items(itemMask.Get())
                             ->Targets(targetFace.Get())
                             ->OnCorrectPlacement(OnDrop([this] {
                                 Track(skelGraphic, TRACK_JAY, "Mask");
                                 Track(skelGraphic, TRACK_HAND_MASK, "HandMask");
                                 Play(sfxPop);
                             })))),
        BT::WaitRealTime(0.25f), BT::Action([this] { Play(sfxJaySuccess); }), BT::WaitRealTime(1.f),
        FinishLevel());
}

}  // namespace game
