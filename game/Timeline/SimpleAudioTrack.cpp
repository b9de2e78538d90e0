/*
 * Supplies the track's mixer, which reads its inputs and binding each frame, so the arguments here
 * go unused.
 */
#include "game/Timeline/SimpleAudioTrack.h"

#include "game/Timeline/SimpleAudioMixerBehavior.h"

namespace game {

std::unique_ptr<timeline::PlayableBehaviour> SimpleAudioTrack::CreateTrackMixer(
    timeline::PlayableGraph&, engine::GameObject*, std::span<timeline::TimelineClip* const>) {
    return std::make_unique<SimpleAudioMixerBehavior>();
}

}  // namespace game
