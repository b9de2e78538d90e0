/*
 * Passes a skeleton clip's settings through Fields, base class fields first, with the same keys
 * for reading and writing.
 */
#include "platform/timeline/SkeletonAnimationAsset.h"

#include "platform/engine/Fields.h"

namespace timeline {

void SkeletonAnimationAsset::Serialize(engine::Fields& f) {
    PlayableAsset::Serialize(f);
    f("animationName", animationName);
    f("loop", loop);
    f("mixDuration", mixDuration);
    f("dontEndWithClip", dontEndWithClip);
    f("endMixOutDuration", endMixOutDuration);
}

}  // namespace timeline
