/*
 * Stores a sound and its volume as clip content, and hands each playable its own copy of them.
 */
#include "game/Timeline/SimpleAudioAsset.h"

#include "platform/timeline/TemplateAsset.h"

namespace game {

void SimpleAudioAsset::Serialize(engine::Fields& f) {
    PlayableAsset::Serialize(f);
    timeline::SerializeRecord(f, "behavior", behavior);
}

std::unique_ptr<timeline::PlayableBehaviour> SimpleAudioAsset::CreatePlayable(timeline::PlayableGraph&,
                                                                              engine::GameObject*) {
    return std::make_unique<SimpleAudioBehavior>(behavior);
}

// Without a sound there is no length to report, so the base class's duration stands in.
double SimpleAudioAsset::duration() const {
    return behavior.clip ? behavior.clip->length : PlayableAsset::duration();
}

}  // namespace game
