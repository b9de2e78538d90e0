#pragma once
// The clip of a skeleton animation track: which animation of the bound skeleton plays while the
// clip is under the playhead.
#include <string>

#include "platform/timeline/PlayableAsset.h"

namespace timeline {

class SkeletonAnimationAsset : public PlayableAsset {
public:
    std::string animationName;
    bool loop = true;
    float mixDuration = -1;  // negative: the skeleton data's mix for the pair
    // Leave the animation playing when the clip ends instead of mixing the track out.
    bool dontEndWithClip = false;
    float endMixOutDuration = 0.1f;

    void Serialize(engine::Fields& f) override;
};

}  // namespace timeline
