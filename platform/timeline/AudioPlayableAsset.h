#pragma once
// The clip of a stock audio track: an audio clip asset (any engine asset; the audio module's
// clips in practice), a volume and a loop flag. Game code reads these to build its own tracks.
#include "platform/engine/Asset.h"
#include "platform/engine/Object.h"
#include "platform/timeline/PlayableAsset.h"

namespace timeline {

class AudioPlayableAsset : public PlayableAsset {
public:
    engine::Ref<engine::Asset> clip;
    float volume = 1;
    bool loop = false;

    void Serialize(engine::Fields& f) override;
};

}  // namespace timeline
