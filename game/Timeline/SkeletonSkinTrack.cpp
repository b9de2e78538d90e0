/*
 * Supplies the track's mixer, which reads its inputs and binding each frame, so the arguments here
 * go unused.
 */
#include "game/Timeline/SkeletonSkinTrack.h"

#include "game/Timeline/SkeletonSkinMixerBehavior.h"

namespace game {

std::unique_ptr<timeline::PlayableBehaviour> SkeletonSkinTrack::CreateTrackMixer(
    timeline::PlayableGraph&, engine::GameObject*, std::span<timeline::TimelineClip* const>) {
    return std::make_unique<SkeletonSkinMixerBehavior>();
}

}  // namespace game
