/*
 * Scripts a puzzle in which both sides of one skeleton go through the same steps: hand in, cup
 * breaks, cup cut off, side painted. Two helpers build the steps, one for placing a hand and one
 * for using a tool that is kept. Left and right run in parallel, so the player picks the order,
 * but both must be done before the sequence moves on. Tools used on both sides are consumed by
 * separate actions after their parallel block, while the bucket is used once between cutting and
 * painting.
 */
#include "game/DragItemGame/Levels/ZbCupcakeFiasco/DigLevelZbCupcakeFiasco.h"

#include "game/Common/BehaviorTree/BehaviorTreeExtensions.h"
#include "game/DragItemGame/Levels/PuzzleEffects.h"
#include "platform/engine/Fields.h"

namespace game {

using BT = BehaviorTreeExtensions;
using namespace puzzle;

// The quoted names must match the stored level data, or the references stay unbound when
// PrepareScript needs them.
void DigLevelZbCupcakeFiasco::Serialize(engine::Fields& f) {
    DragItemBehaviorTreeLevel::Serialize(f);
    f("skelGraphic", skelGraphic);
    f("itemHandR", itemHandR);
    f("itemHandL", itemHandL);
    f("itemScissors", itemScissors);
    f("itemBucket", itemBucket);
    f("itemPaintBrush", itemPaintBrush);
    f("targetBucket", targetBucket);
    f("targetHandL", targetHandL);
    f("targetHandR", targetHandR);
    f("targetScissorsL", targetScissorsL);
    f("targetScissorsR", targetScissorsR);
    f("targetBrushR", targetBrushR);
    f("targetBrushL", targetBrushL);
    f("sfxPop", sfxPop);
    f("sfxClothRip", sfxClothRip);
    f("sfxZumblerooKhe", sfxZumblerooKhe);
    f("sfxZumblerooOhh", sfxZumblerooOhh);
    f("sfxZumblerooHaha", sfxZumblerooHaha);
    f("sfxCloth0", sfxCloth0);
    f("sfxCloth1", sfxCloth1);
    f("sfxCut0", sfxCut0);
    f("sfxCut1", sfxCut1);
    f("sfxPaint0", sfxPaint0);
    f("sfxPaint1", sfxPaint1);
}

bt::TaskPtr DigLevelZbCupcakeFiasco::PrepareScript() {
    DefaultMixZero(skelGraphic);
    // Either hand item is accepted on either target, because both steps take the full Hands()
    // list. The target, not the item, decides which track and animation play.
    auto hand = [this](DragTarget* target, int track, const char* animation) {
        return Then(AwaitItemPlacement()->ItemsList(Hands())->Targets(target), [this, track, animation] {
            Track(skelGraphic, track, animation);
            PlayDelayed(0.1f, sfxCloth0);
        });
    };
    // The tool serves both sides and stays in play until both are done.
    auto side = [this](DraggableItem* tool, DragTarget* target, int track, const char* animation,
                       engine::Ref<audio::AudioClip> clip) {
        return Then(AwaitItemPlacement()->Items(tool)->Targets(target)->ConsumeItem(false),
                    [this, track, animation, clip] {
                        Track(skelGraphic, track, animation);
                        Play(clip);
                    });
    };
    return BT::Sequence(
        BT::Parallel(hand(targetHandL.Get(), TRACK_HAND_LEFT, "HandL"),
                     hand(targetHandR.Get(), TRACK_HAND_RIGHT, "HandR")),
        BT::WaitRealTime(0.7f), BT::Action([this] {
            // These animations go on the same two tracks as the hand animations and so take their
            // place; the later "CupRemove" steps reuse the tracks again. The last sound starts at
            // 2.8 s and the following wait is 3.4 s, so the tools appear 0.6 s after it begins.
            Track(skelGraphic, TRACK_HAND_RIGHT, "CupBreakR");
            Track(skelGraphic, TRACK_HAND_LEFT, "CupBreakL");
            Play(sfxCloth1);
            PlayDelayed(1.9f, sfxZumblerooKhe);
            PlayDelayed(1.9f, sfxClothRip);
            PlayDelayed(2.8f, sfxZumblerooOhh);
        }),
        BT::WaitRealTime(3.4f), ShowItems({itemScissors.Get(), itemBucket.Get(), itemPaintBrush.Get()}),
        BT::Parallel(
            side(itemScissors.Get(), targetScissorsL.Get(), TRACK_HAND_LEFT, "CupRemoveL", sfxCut1),
            side(itemScissors.Get(), targetScissorsR.Get(), TRACK_HAND_RIGHT, "CupRemoveR", sfxCut0)),
        BT::Action([this] { ConsumeItem(itemScissors.Get()); }),
        Then(AwaitItemPlacement()->Items(itemBucket.Get())->Targets(targetBucket.Get()),
             [this] {
                 // The bucket has a track of its own, as does each brush side, so washing and
                 // painting do not replace the animations left on the hand tracks.
                 Track(skelGraphic, TRACK_BUCKET, "CupBucket");
                 Play(sfxPop);
             }),
        BT::Parallel(
            side(itemPaintBrush.Get(), targetBrushR.Get(), TRACK_BRUSH_RIGHT, "CupBrushR", sfxPaint0),
            side(itemPaintBrush.Get(), targetBrushL.Get(), TRACK_BRUSH_LEFT, "CupBrushL", sfxPaint1)),
        BT::Action([this] { ConsumeItem(itemPaintBrush.Get()); }), BT::WaitRealTime(0.5f),
        BT::Action([this] { Play(sfxZumblerooHaha); }), BT::WaitRealTime(1.f), FinishLevel());
}

}  // namespace game
