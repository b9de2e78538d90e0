#pragma once
// One clip of a track: where it sits on the timeline, how it eases in and out, and its asset
// (the clip's template data, a registered PlayableAsset record).
// Content: {"start": 1, "duration": 2, "clipIn": 0, "easeInDuration": 0.5, "easeOutDuration": 0,
//           "displayName": "Intro", "asset": {"type": "ActivationPlayableAsset"}}
#include <memory>
#include <string>

#include "platform/engine/AnimationCurve.h"
#include "platform/timeline/PlayableAsset.h"

namespace engine {
class Fields;
}

namespace timeline {

class TrackAsset;

class TimelineClip {
public:
    double start = 0;
    double duration = 0;
    double clipIn = 0;  // local time at the clip's start
    double easeInDuration = 0;
    double easeOutDuration = 0;
    std::string displayName;
    // Weight over the ease, from 0 to 1 (in) and 1 to 0 (out); empty: a smooth step.
    engine::AnimationCurve mixInCurve;
    engine::AnimationCurve mixOutCurve;
    std::unique_ptr<PlayableAsset> asset;

    TimelineClip() = default;
    TimelineClip(const TimelineClip&) = delete;
    TimelineClip& operator=(const TimelineClip&) = delete;

    double end() const { return start + duration; }
    // Clips do not extrapolate: the extrapolated range is the clip's own.
    double ExtrapolatedStart() const { return start; }
    double ExtrapolatedDuration() const { return duration; }
    TrackAsset* GetParentTrack() const { return parent_; }
    template <typename T>
    T* GetAsset() const {
        return dynamic_cast<T*>(asset.get());
    }

    // The playhead is inside the clip: start <= time < end.
    bool Contains(double time) const { return time >= start && time < end(); }
    // 0 outside the clip; inside, the ease-in weight times the ease-out weight.
    float EvaluateWeight(double time) const;
    double ToLocalTime(double time) const { return time - start + clipIn; }

    void Serialize(engine::Fields& f);

private:
    friend class TrackAsset;
    TrackAsset* parent_ = nullptr;
};

}  // namespace timeline
