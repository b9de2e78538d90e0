#pragma once
// The stock audio track, bound to an audio source. It plays nothing: timelines here are driven
// by hand or by frame deltas, never by an audio clock, so the game's own audio tracks are the
// only ones heard. Its clips (AudioPlayableAsset) stay readable for those tracks.
#include "platform/timeline/TrackAsset.h"

namespace timeline {

class AudioTrack : public TrackAsset {};

}  // namespace timeline
