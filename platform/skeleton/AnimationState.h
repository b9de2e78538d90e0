#pragma once
// Plays animations on numbered tracks and poses a skeleton with them. Each track has a current
// entry, possibly mixing out the entries it replaced, and a queue of entries waiting behind it.
// Higher tracks are applied over lower ones.
//
// Queue rules (AddAnimation): a positive delay counts, in the previous entry's track time, from
// that entry's start; a delay of 0 or less starts the new entry at the previous entry's end (its
// next loop end when it loops) minus the new entry's mix duration plus the delay. On an empty
// track the entry becomes current at once and starts after its delay.
//
// Notifications are queued while the state changes and raised at the end of the next Update
// (dt 0 is fine), entry listeners before state listeners; listeners may call back into the state.
// Timed events and completions of the current entries are raised by Update; Apply only poses.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/skeleton/AnimationStateData.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/TrackEntry.h"

namespace skeleton {

class AnimationState {
public:
    // Most loops a single update raises events and completions for; longer jumps skip the rest.
    static constexpr int MAX_LOOPS_PER_UPDATE = 100;

    explicit AnimationState(std::shared_ptr<AnimationStateData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    AnimationStateData& Data() const { return *data_; }
    const std::shared_ptr<AnimationStateData>& DataShared() const { return data_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // Advances every track by dt seconds (times the state's time scale), starts queued entries
    // that are due, ends finished mix-outs and empty animations, then raises the notifications.
    void Update(float dt);
    // Poses the skeleton's bones and slot attachments from the tracks (does not update the world
    // transform). Properties no animation keys are left alone. False when no track applied.
    bool Apply(Skeleton& skeleton);

    // Plays the animation now, replacing what the track plays (mixing from it) and dropping its
    // queue. Unknown names raise engine::ArgumentException naming the animation; a negative track
    // raises engine::ArgumentOutOfRangeException.
    TrackEntry* SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    TrackEntry* SetAnimation(int trackIndex, const Animation& animation, bool loop);
    // Queues the animation behind the track's last entry (see the queue rules above).
    TrackEntry* AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
    TrackEntry* AddAnimation(int trackIndex, const Animation& animation, bool loop, float delay);
    // The empty animation mixes the track out over mixDuration, then the track is cleared.
    TrackEntry* SetEmptyAnimation(int trackIndex, float mixDuration);
    TrackEntry* AddEmptyAnimation(int trackIndex, float mixDuration, float delay);
    void SetEmptyAnimations(float mixDuration);
    // Ends the track's entries at once (no mixing; the pose stays as last applied).
    void ClearTrack(int trackIndex);
    void ClearTracks();

    // The track's current entry, or null (also for an index beyond the tracks).
    TrackEntry* GetCurrent(int trackIndex) const;
    // Current entries by track index; null for empty tracks.
    const std::vector<TrackEntry*>& Tracks() const { return tracks_; }

    // Raised for every entry, after the entry's own listeners.
    engine::Event<TrackEntry&> Start, Interrupt, End, Dispose, Complete;
    engine::Event<TrackEntry&, const skeleton::Event&> Event;

private:
    enum class Notice { Start, Interrupt, End, Dispose, Complete, Event };
    struct Queued {
        Notice notice;
        TrackEntry* entry;
        const skeleton::Event* event;
    };

    TrackEntry* TrackAt(int trackIndex);  // grows the track list
    TrackEntry* NewEntry(int trackIndex, const skeleton::Animation& animation, bool loop,
                         const TrackEntry* last);
    TrackEntry* Queue(int trackIndex, const skeleton::Animation& animation, bool loop, float delay,
                      const float* mixOverride);
    void SetCurrent(int trackIndex, TrackEntry* entry, bool interrupt);
    void DisposeQueue(TrackEntry* entry);
    void EndMixingFrom(TrackEntry* to);
    void UpdateMixingFrom(TrackEntry* to, float delta);
    void RaiseTimeline(TrackEntry& entry, float untilTrackTime, bool intoNextLoop);
    void ApplyChain(Skeleton& skeleton, TrackEntry& entry, float weight, bool current);
    void ApplyEntry(Skeleton& skeleton, TrackEntry& entry, float weight, bool attachments);
    void Post(Notice notice, TrackEntry* entry, const skeleton::Event* event = nullptr);
    void Drain();
    void Free(TrackEntry* entry);

    std::shared_ptr<AnimationStateData> data_;
    float timeScale_ = 1;
    std::vector<TrackEntry*> tracks_;
    std::vector<Queued> queue_;
    bool draining_ = false;
    std::vector<std::unique_ptr<TrackEntry>> entries_;  // every entry ever made, for reuse
    std::vector<TrackEntry*> free_;
};

}  // namespace skeleton
