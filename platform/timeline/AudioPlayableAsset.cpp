/*
 * Reads or writes an audio clip's settings by field name, after the base's.
 */
#include "platform/timeline/AudioPlayableAsset.h"

#include "platform/engine/Fields.h"

namespace timeline {

void AudioPlayableAsset::Serialize(engine::Fields& f) {
    PlayableAsset::Serialize(f);
    f("clip", clip);
    f("volume", volume);
    f("loop", loop);
}

}  // namespace timeline
