#pragma once
// One animation played (or queued) on a track of an AnimationState. Entries are made only by the
// state and reused after their End (or Dispose, for queued entries that never started) has been
// raised: a pointer kept past that notification may then name another playback.
#include <limits>
#include <string>

#include "platform/engine/Event.h"
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/Event.h"

namespace skeleton {

class AnimationState;

class TrackEntry {
public:
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    // Notifications, raised after the update that caused them (entry listeners first, then the
    // state's): Start when it begins to play, Interrupt when another entry replaces it on its track,
    // End when it stops being applied (mix-out finished, track cleared), Dispose when it is let go
    // (after End, or alone for a queued entry dropped before it started), Complete each time it
    // reaches its animation's end (every loop), Event for each timed event its playback passes.
    engine::Event<TrackEntry&> Start, Interrupt, End, Dispose, Complete;
    engine::Event<TrackEntry&, const skeleton::Event&> Event;

    int TrackIndex() const { return trackIndex_; }
    const skeleton::Animation* Animation() const { return animation_; }
    bool IsEmptyAnimation() const { return animation_ == &skeleton::Animation::Empty(); }
    std::string ToString() const { return animation_->Name(); }

    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Seconds of the previous entry's track time after which this one starts (while queued), or
    // seconds left before it starts (the first entry of an empty track).
    float Delay() const { return delay_; }
    void SetDelay(float seconds) { delay_ = seconds; }
    // Seconds this entry has played, its time scale applied.
    float TrackTime() const { return trackTime_; }
    void SetTrackTime(float seconds) { trackTime_ = seconds; }
    // Track time at which the entry ends by itself and clears its track when nothing is queued
    // behind it (no end for animations; the mix duration for empty animations).
    float TrackEnd() const { return trackEnd_; }
    void SetTrackEnd(float seconds) { trackEnd_ = seconds; }
    float AnimationStart() const { return animationStart_; }
    void SetAnimationStart(float t) { animationStart_ = t; }
    float AnimationEnd() const { return animationEnd_; }
    void SetAnimationEnd(float t) { animationEnd_ = t; }
    // The animation's time for the track time: wrapped when looping, held at the end otherwise.
    float AnimationTime() const;
    // True once the track time has reached the animation's length.
    bool IsComplete() const { return trackTime_ >= animationEnd_ - animationStart_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    // Seconds over which this entry fades in over the one it replaces. Set when the entry is made
    // (from the state data's mixes); a queued entry's start was computed with the value at that time.
    float MixDuration() const { return mixDuration_; }
    void SetMixDuration(float seconds) { mixDuration_ = seconds; }
    float MixTime() const { return mixTime_; }
    void SetMixTime(float seconds) { mixTime_ = seconds; }

    TrackEntry* Next() const { return next_; }
    TrackEntry* Previous() const { return previous_; }
    TrackEntry* MixingFrom() const { return mixingFrom_; }
    TrackEntry* MixingTo() const { return mixingTo_; }

private:
    friend class AnimationState;
    TrackEntry() = default;
    void Reset();

    int trackIndex_ = 0;
    const skeleton::Animation* animation_ = nullptr;
    bool loop_ = false;
    float delay_ = 0, trackTime_ = 0, trackEnd_ = std::numeric_limits<float>::max();
    float animationStart_ = 0, animationEnd_ = 0;
    float timeScale_ = 1, alpha_ = 1, mixDuration_ = 0, mixTime_ = 0;
    float raisedUntil_ = -1;  // track time up to which events and completions were raised; -1: none yet
    bool started_ = false;    // Start has been queued
    bool updated_ = false;    // has been through an update as the track's current entry
    bool mixedOut_ =
        false;  // applied at weight 0 while mixing out (its keyed properties are back at the base)
    TrackEntry* next_ = nullptr;
    TrackEntry* previous_ = nullptr;
    TrackEntry* mixingFrom_ = nullptr;
    TrackEntry* mixingTo_ = nullptr;
};

}  // namespace skeleton
