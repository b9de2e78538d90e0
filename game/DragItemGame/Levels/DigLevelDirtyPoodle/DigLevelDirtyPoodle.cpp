/*
 * Takes a poodle through five grooming stages in a fixed order: soap, hairdryer, then three
 * strokes of one comb. Every stage plays on a single track through the stage helper, which sets an
 * intro and usually queues an idle behind it. PrepareLevel sets the cross-fade time before the
 * first animation starts.
 */
#include "game/DragItemGame/Levels/DigLevelDirtyPoodle/DigLevelDirtyPoodle.h"

#include "platform/engine/Fields.h"
#include "platform/skeleton/AnimationState.h"

namespace game {

void DigLevelDirtyPoodle::Serialize(engine::Fields& f) {
    DragItemActionLevel::Serialize(f);
    f("itemSoap", itemSoap);
    f("itemHairdryer", itemHairdryer);
    f("itemComb", itemComb);
    f("targetSoap", targetSoap);
    f("targetHead", targetHead);
    f("targetHair0", targetHair0);
    f("targetHair1", targetHair1);
    f("targetHair2", targetHair2);
    f("sfxSoap", sfxSoap);
    f("sfxHairdryer", sfxHairdryer);
    f("sfxPoof", sfxPoof);
    f("sfxGroom0", sfxGroom0);
    f("sfxGroom1", sfxGroom1);
    f("sfxGroom2", sfxGroom2);
    f("sfxMagic", sfxMagic);
}

void DigLevelDirtyPoodle::PrepareLevel() {
    // This picture cross-fades its stages.
    if (auto* state = AnimState()) state->Data().SetDefaultMix(0.3f);
    SetTrack(TRACK_HEAD, "Stage0-idle", true);
}

std::shared_ptr<SequenceAction> DigLevelDirtyPoodle::PrepareSequence() {
    // Copied into each callback that uses it, since those run after PrepareSequence has returned
    // and this local is gone. The names are string literals, so keeping the bare pointers is fine.
    auto stage = [this](const char* intro, const char* idle) {
        SetTrack(TRACK_HEAD, intro);
        // A null idle queues nothing, which the last stage uses because the level ends on its
        // intro.
        if (idle) QueueTrack(TRACK_HEAD, idle, true, 0);
    };
    return SequenceAction::Of(
        AwaitThen(itemSoap.Get(), targetSoap.Get(),
                  [this, stage] {
                      Play(sfxSoap.Get());
                      stage("Stage1-Intro", "Stage1-Idle");
                  }),
        AwaitThen(itemHairdryer.Get(), targetHead.Get(),
                  [this, stage] {
                      Play(sfxHairdryer.Get());
                      PlayAt(1.55f, sfxPoof.Get());
                      stage("Stage2-Intro", "Stage2-Idle");
                  }),
        SequenceAction::Of(
            AwaitAny(itemComb.Get(), {targetHair0.Get(), targetHair1.Get(), targetHair2.Get()}, false),
            Run([this, stage] {
                // The spots accepted narrow with each stroke: any of the three here, then
                // targetHair1 or targetHair2, then targetHair2 alone. Combing 0, 1, 2 in turn
                // passes every step, while targetHair0 counts only for this first stroke.
                Play(sfxGroom0.Get(), 0.5f);
                stage("Stage3-Intro", "Stage3-Idle");
            })),
        SequenceAction::Of(AwaitAny(itemComb.Get(), {targetHair1.Get(), targetHair2.Get()}, false),
                           Run([this, stage] {
                               Play(sfxGroom1.Get(), 0.5f);
                               stage("Stage4-Intro", "Stage4-Idle");
                           })),
        AwaitThen(itemComb.Get(), targetHair2.Get(),
                  [this, stage] {
                      Play(sfxGroom2.Get(), 0.5f);
                      // Comes 1.04 seconds into the last stage, well within the 2.0 second wait
                      // before the level completes.
                      PlayAt(1.04f, sfxMagic.Get());
                      stage("Stage5-Intro", nullptr);
                  }),
        Wait(2.0f), CompleteLevel());
}

}  // namespace game
