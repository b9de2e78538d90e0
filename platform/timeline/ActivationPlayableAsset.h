#pragma once
// The clip of an activation track: the bound object is active while a clip is under the playhead.
#include "platform/timeline/PlayableAsset.h"

namespace timeline {

class ActivationPlayableAsset : public PlayableAsset {};

}  // namespace timeline
