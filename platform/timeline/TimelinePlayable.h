#pragma once
// The behaviour of a timeline graph's root playable: its inputs are the track mixers, in output
// track order. It does nothing itself; its type tells a graph built from a timeline.
#include "platform/timeline/PlayableBehaviour.h"

namespace timeline {

class TimelinePlayable : public PlayableBehaviour {};

}  // namespace timeline
