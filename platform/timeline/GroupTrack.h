#pragma once
// Holds other tracks; has no output of its own. Muting it mutes its children.
#include "platform/timeline/TrackAsset.h"

namespace timeline {

class GroupTrack : public TrackAsset {
public:
    bool HasOutput() const override { return false; }
};

}  // namespace timeline
