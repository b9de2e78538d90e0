#pragma once
// Jumps a timeline to a new time with every skeleton it drives cleared and set to its setup pose
// first, so that no animation of the old time lingers into the new one.
#include <vector>

#include "platform/skeleton/SkeletonComponent.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/SkeletonAnimationTrack.h"

namespace game {

class SpineTimelineUtils {
public:
    struct SpineTimelineTrackEntry {
        timeline::SkeletonAnimationTrack* animTrack = nullptr;
        skeleton::SkeletonComponent* skelAnim = nullptr;
    };

    static void JumpToPlaybackTime(timeline::PlayableDirector& director, double time);
    static void ResetAnimState(timeline::PlayableDirector& director);
    static void InstantlyUpdateAnimState(timeline::PlayableDirector& director);

private:
    // Raises "Specified cast is not valid." for a track bound to anything but a skeleton
    // component (an object that carries one included).
    static std::vector<SpineTimelineTrackEntry> CollectSpineTracks(timeline::PlayableDirector& director);
};

}  // namespace game
