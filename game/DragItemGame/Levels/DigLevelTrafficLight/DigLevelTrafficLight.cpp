/*
 * Runs three placements in a row: a yellow lamp in the middle, then the two remaining lamps on the
 * bottom target in either order. The middle and the bottom animate on separate tracks.
 */
#include "game/DragItemGame/Levels/DigLevelTrafficLight/DigLevelTrafficLight.h"

#include "platform/engine/Fields.h"

namespace game {

void DigLevelTrafficLight::Serialize(engine::Fields& f) {
    DragItemActionLevel::Serialize(f);
    f("itemYellow0", itemYellow0);
    f("itemYellow1", itemYellow1);
    f("itemBlue", itemBlue);
    f("targetMid", targetMid);
    f("targetBot", targetBot);
    f("sfxPop", sfxPop);
}

std::shared_ptr<SequenceAction> DigLevelTrafficLight::PrepareSequence() {
    // Called once per bottom step, so each gets its own waiting action.
    auto allLamps = [this] {
        return AwaitAnyItem({itemYellow0.Get(), itemYellow1.Get(), itemBlue.Get()}, targetBot.Get());
    };
    return SequenceAction::Of(
        SequenceAction::Of(AwaitAnyItem({itemYellow0.Get(), itemYellow1.Get()}, targetMid.Get()), Run([this] {
                               Play(sfxPop.Get());
                               SetTrack(TRACK_MID, "Middle");
                           })),
        SequenceAction::Of(allLamps(), Run([this] {
                               Play(sfxPop.Get());
                               // The middle takes only yellow lamps, so a consumed blue one must
                               // be the lamp just placed here. With blue first, the last yellow
                               // completes the green; with yellow first, the blue does.
                               SetTrack(TRACK_BOT, itemBlue->IsConsumed() ? "Bottom-Stage1-Blue"
                                                                          : "Bottom-Stage1-Yellow");
                           })),
        SequenceAction::Of(allLamps(), Run([this] {
                               Play(sfxPop.Get());
                               SetTrack(TRACK_BOT, "Bottom-Stage2-Green");
                           })),
        Wait(1.0f), CompleteLevel());
}

}  // namespace game
