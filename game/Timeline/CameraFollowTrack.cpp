/*
 * Supplies the camera-follow track's mixer; the clips are ignored, because that mixer decides by
 * input weights.
 */
#include "game/Timeline/CameraFollowTrack.h"

#include "game/Timeline/CameraFollowMixerBehaviour.h"

namespace game {

std::unique_ptr<timeline::PlayableBehaviour> CameraFollowTrack::CreateTrackMixer(
    timeline::PlayableGraph&, engine::GameObject*, std::span<timeline::TimelineClip* const>) {
    return std::make_unique<CameraFollowMixerBehaviour>();
}

}  // namespace game
