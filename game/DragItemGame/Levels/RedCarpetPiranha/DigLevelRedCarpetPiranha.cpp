/*
 * Plays in phases: clear the piranhas, bring in the rat, colour both sides, trim both sides, then
 * send the rat off. Drops within a phase may come in any order, but the next phase starts only
 * when all of them are done. Stick, paint and trimmer each serve several targets, so their
 * placements leave them in play and a separate action consumes each one after its phase. Paint and
 * trimmer use the same two fur targets, which the fixed order of phases keeps apart.
 */
#include "game/DragItemGame/Levels/RedCarpetPiranha/DigLevelRedCarpetPiranha.h"

#include "game/Common/BehaviorTree/BehaviorTreeExtensions.h"
#include "game/DragItemGame/Levels/PuzzleEffects.h"
#include "platform/engine/Fields.h"

namespace game {

using BT = BehaviorTreeExtensions;
using namespace puzzle;

void DigLevelRedCarpetPiranha::Serialize(engine::Fields& f) {
    DragItemBehaviorTreeLevel::Serialize(f);
    f("skelGraphic", skelGraphic);
    f("itemPiranha", itemPiranha);
    f("itemRat", itemRat);
    f("itemStick", itemStick);
    f("itemPaint", itemPaint);
    f("itemTrimmer", itemTrimmer);
    f("targetRat", targetRat);
    f("targetPiranha0", targetPiranha0);
    f("targetPiranha1", targetPiranha1);
    f("targetPiranha2", targetPiranha2);
    f("targetFurL", targetFurL);
    f("targetFurR", targetFurR);
    f("sfxPop", sfxPop);
    f("sfxTrimmer", sfxTrimmer);
    f("sfxSpongeClean0", sfxSpongeClean0);
    f("sfxSpongeClean1", sfxSpongeClean1);
    f("sfxSwoosh", sfxSwoosh);
}

bt::TaskPtr DigLevelRedCarpetPiranha::PrepareScript() {
    DefaultMixZero(skelGraphic);
    // These loops sit on the same tracks as the later disappear animations, so each piranha's exit
    // replaces its idle instead of playing on top of it.
    Track(skelGraphic, TRACK_PIRANHA0, "Piranha0/Idle", true);
    Track(skelGraphic, TRACK_PIRANHA1, "Piranha1/Idle", true);
    Track(skelGraphic, TRACK_PIRANHA2, "Piranha2/Idle", true);
    // The tool serves several targets and stays in play until a later step takes it.
    auto use = [this](DraggableItem* tool, DragTarget* target, engine::Ref<audio::AudioClip> clip, int track,
                      const char* animation) {
        // ConsumeItem(false) has to be set before the await goes into Then, which hands back a
        // plain task without the await's own settings.
        return Then(AwaitItemPlacement()->Items(tool)->Targets(target)->ConsumeItem(false),
                    [this, clip, track, animation] {
                        Play(clip);
                        // Paint and trimmer pass the same track for the same side, so the cut look
                        // takes over from the coloured one.
                        Track(skelGraphic, track, animation);
                    });
    };
    auto piranha = [this](DragTarget* target, int track, const char* animation) {
        return Then(AwaitItemPlacement()->Items(itemStick.Get())->Targets(target)->ConsumeItem(false),
                    [this, track, animation] {
                        Track(skelGraphic, track, animation);
                        Play(sfxPop);
                    });
    };
    // The stick may go to piranha 2, then 0, then 1, with the loose piranha discarded at any point
    // between. Consuming the stick on its first placement would leave the other two piranhas
    // without a tool.
    return BT::Sequence(
        BT::Parallel(piranha(targetPiranha0.Get(), TRACK_PIRANHA0, "Piranha0/Disappear"),
                     piranha(targetPiranha1.Get(), TRACK_PIRANHA1, "Piranha1/Disappear"),
                     piranha(targetPiranha2.Get(), TRACK_PIRANHA2, "Piranha2/Disappear"),
                     Then(AwaitItemDiscard(itemPiranha.Get()), [this] { Play(sfxPop); })),
        BT::Action([this] { ConsumeItem(itemStick.Get()); }),
        Then(AwaitItemPlacement()->Items(itemRat.Get())->Targets(targetRat.Get()),
             [this] {
                 Play(sfxPop);
                 Track(skelGraphic, TRACK_RAT, "Rat/Appear");
                 // Queued behind the appearance and looped, so the rat stays idle on this track
                 // until its exit replaces it.
                 State(skelGraphic).AddAnimation(TRACK_RAT, "Rat/Idle", true, 0);
             }),
        BT::Parallel(
            use(itemPaint.Get(), targetFurL.Get(), sfxSpongeClean0, TRACK_RAT_LEFT, "Rat/Left-Colored"),
            use(itemPaint.Get(), targetFurR.Get(), sfxSpongeClean1, TRACK_RAT_RIGHT, "Rat/Right-Colored")),
        BT::Action([this] { ConsumeItem(itemPaint.Get()); }),
        BT::Parallel(use(itemTrimmer.Get(), targetFurL.Get(), sfxTrimmer, TRACK_RAT_LEFT, "Rat/Left-Cut"),
                     use(itemTrimmer.Get(), targetFurR.Get(), sfxTrimmer, TRACK_RAT_RIGHT, "Rat/Right-Cut")),
        BT::Action([this] { ConsumeItem(itemTrimmer.Get()); }), BT::WaitRealTime(0.6f), BT::Action([this] {
            // The tree goes straight on to its 1.7 s wait, so the swoosh starts about 1.4 s before
            // the level finishes.
            PlayDelayed(0.3f, sfxSwoosh);
            Track(skelGraphic, TRACK_RAT, "Rat/Disappear");
        }),
        BT::WaitRealTime(1.7f), FinishLevel());
}

}  // namespace game
