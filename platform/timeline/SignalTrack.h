#pragma once
// A track of markers only: its signals go to the receivers on its bound object. Unbound, they go
// nowhere.
#include "platform/timeline/TrackAsset.h"

namespace timeline {

class SignalTrack : public TrackAsset {};

}  // namespace timeline
