/*
 * Maps an entry's track time onto its animation and returns a used entry to its defaults.
 */
#include "platform/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace skeleton {

float TrackEntry::AnimationTime() const {
    const float duration = animationEnd_ - animationStart_;
    // For a range of 1 to 3 and a track time of 5, this gives 1 + fmod(5, 2) = 2. The duration
    // check matters because fmod by zero is NaN.
    if (loop_ && duration > 0) return animationStart_ + std::fmod(trackTime_, duration);
    return std::min(trackTime_ + animationStart_, animationEnd_);
}

void TrackEntry::Reset() {
    Start.RemoveAllListeners();
    Interrupt.RemoveAllListeners();
    End.RemoveAllListeners();
    Dispose.RemoveAllListeners();
    Complete.RemoveAllListeners();
    Event.RemoveAllListeners();
    trackIndex_ = 0;
    animation_ = nullptr;
    loop_ = false;
    delay_ = trackTime_ = 0;
    trackEnd_ = std::numeric_limits<float>::max();
    animationStart_ = animationEnd_ = 0;
    timeScale_ = alpha_ = 1;
    mixDuration_ = mixTime_ = 0;
    raisedUntil_ = -1;
    started_ = updated_ = mixedOut_ = false;
    next_ = previous_ = mixingFrom_ = mixingTo_ = nullptr;
}

}  // namespace skeleton
