/*
 * Prepares a censor track for playing: the clips' time spans are written into their data first,
 * then a new mixer is handed to the caller.
 */
#include "game/CensorRect/CensorRectTrack.h"

#include "game/CensorRect/CensorRectAsset.h"
#include "game/CensorRect/CensorRectMixerBehaviour.h"
#include "game/Timeline/ClipSpanWriter.h"

namespace game {

std::unique_ptr<timeline::PlayableBehaviour> CensorRectTrack::CreateTrackMixer(
    timeline::PlayableGraph&, engine::GameObject*, std::span<timeline::TimelineClip* const> clips) {
    ClipSpanWriter::Write<CensorRectAsset>(clips);
    return std::make_unique<CensorRectMixerBehaviour>();
}

}  // namespace game
