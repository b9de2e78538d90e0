/*
 * Plays animations on numbered tracks and mixes them into a skeleton. A track holds its current
 * entry; next_ links the queued entries and mixingFrom_ the outgoing ones. Update advances times,
 * starts entries that are due and posts notices, and Apply poses the skeleton, lower tracks first.
 * Notices wait in a queue until Drain, which Update calls after walking the tracks, so listeners
 * may change tracks there. Entries are recycled after their Dispose notice, and a pointer to one
 * must not be used beyond it.
 */
#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Errors.h"

namespace skeleton {

namespace {
uint32_t NextStamp(uint32_t& counter) {
    // At the largest 32-bit value the counter wraps to 0 and is moved on to 1.
    if (++counter == 0) ++counter;  // 0 marks "never"
    return counter;
}
}  // namespace

AnimationState::AnimationState(std::shared_ptr<AnimationStateData> data) : data_(std::move(data)) {
    if (!data_) throw engine::ArgumentNullException("data");
    queue_.reserve(16);
}

AnimationState::~AnimationState() = default;

TrackEntry* AnimationState::TrackAt(int trackIndex) {
    if (trackIndex < 0) throw engine::ArgumentOutOfRangeException("trackIndex", "Track index must be >= 0.");
    // Asking for track 3 on an empty list creates tracks 0 to 3, all empty. SetCurrent indexes
    // tracks_ directly and relies on this having run.
    if (trackIndex >= static_cast<int>(tracks_.size())) tracks_.resize(trackIndex + 1, nullptr);
    return tracks_[trackIndex];
}

TrackEntry* AnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[trackIndex];
}

TrackEntry* AnimationState::NewEntry(int trackIndex, const skeleton::Animation& animation, bool loop,
                                     const TrackEntry* last) {
    TrackEntry* e;
    if (!free_.empty()) {
        e = free_.back();
        free_.pop_back();
    } else {
        // Owned through unique_ptr, so entry addresses stay valid when entries_ grows.
        entries_.push_back(std::unique_ptr<TrackEntry>(new TrackEntry()));
        e = entries_.back().get();
    }
    e->trackIndex_ = trackIndex;
    // Only the address is kept, so the animation must outlive the entry.
    e->animation_ = &animation;
    e->loop_ = loop;
    e->animationEnd_ = animation.Duration();
    // With nothing to mix from, the entry shows at full weight at once.
    e->mixDuration_ = last ? data_->GetMix(last->animation_, &animation) : 0;
    return e;
}

void AnimationState::Free(TrackEntry* entry) {
    // NewEntry fills in only a few fields and relies on this reset for the rest.
    entry->Reset();
    free_.push_back(entry);
}

void AnimationState::Post(Notice notice, TrackEntry* entry, const skeleton::Event* event) {
    // The event is queued by address, so the animation's event list must not change before the
    // notice is drained.
    queue_.push_back({notice, entry, event});
}

void AnimationState::Drain() {
    if (draining_) return;  // the outer drain reaches what listeners add
    draining_ = true;
    size_t i = 0;
    try {
        for (; i < queue_.size(); ++i) {
            const Queued q = queue_[i];  // by value: listeners may grow the queue
            TrackEntry& e = *q.entry;
            switch (q.notice) {
                case Notice::Start:
                    // An entry's own listeners hear each notice before those of the whole state.
                    e.Start(e);
                    Start(e);
                    break;
                case Notice::Interrupt:
                    e.Interrupt(e);
                    Interrupt(e);
                    break;
                case Notice::End:
                    e.End(e);
                    End(e);
                    // An ended entry is also disposed; one that never started gets Dispose alone.
                    [[fallthrough]];
                case Notice::Dispose:
                    e.Dispose(e);
                    Dispose(e);
                    // Comes after the listeners, which still see the entry's data. Each entry may
                    // get only one End or Dispose, or it would land in free_ twice.
                    Free(&e);
                    break;
                case Notice::Complete:
                    e.Complete(e);
                    Complete(e);
                    break;
                case Notice::Event:
                    e.Event(e, *q.event);
                    Event(e, *q.event);
                    break;
            }
        }
    } catch (...) {
        // Keep the rest for the next drain; the throwing notice is not raised again.
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(i + 1));
        // Left set, it would make every later Drain return at once.
        draining_ = false;
        throw;
    }
    queue_.clear();
    draining_ = false;
}

void AnimationState::SetCurrent(int trackIndex, TrackEntry* entry, bool interrupt) {
    TrackEntry* from = tracks_[trackIndex];
    tracks_[trackIndex] = entry;
    entry->previous_ = nullptr;
    if (from) {
        // SetAnimation passes false after dropping an entry, because the one beneath was already
        // interrupted when the dropped entry replaced it.
        if (interrupt) Post(Notice::Interrupt, from);
        from->next_ = nullptr;
        from->mixingTo_ = entry;
        entry->mixingFrom_ = from;
        entry->mixTime_ = 0;
    }
    // An entry with a delay left becomes current without a Start notice; Update starts it when the
    // delay runs out.
    if (entry->delay_ <= 0) {
        entry->delay_ = 0;
        entry->started_ = true;
        Post(Notice::Start, entry);
    }
}

void AnimationState::DisposeQueue(TrackEntry* entry) {
    // Post only queues, so the links can still be followed while the notices are added.
    for (TrackEntry* n = entry->next_; n; n = n->next_) Post(Notice::Dispose, n);
    entry->next_ = nullptr;
}

TrackEntry* AnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
    return SetAnimation(trackIndex, data_->RequireAnimation(animationName), loop);
}

TrackEntry* AnimationState::SetAnimation(int trackIndex, const skeleton::Animation& animation, bool loop) {
    TrackEntry* current = TrackAt(trackIndex);
    bool interrupt = true;
    if (current) {
        DisposeQueue(current);
        // Set A, update, then set B and C: B is dropped here, and C mixes from A.
        if (!current->updated_ || !current->started_) {
            // Never shown: drop it instead of mixing from it; mix from what it was mixing from.
            TrackEntry* from = current->mixingFrom_;
            tracks_[trackIndex] = from;
            if (from) from->mixingTo_ = nullptr;
            current->mixingFrom_ = nullptr;
            // Listeners that heard Start must also hear Interrupt and End.
            if (current->started_) {
                Post(Notice::Interrupt, current);
                Post(Notice::End, current);
            } else {
                Post(Notice::Dispose, current);
            }
            current = from;
            interrupt = false;
        }
    }
    // Made after the drop, so the mix duration is looked up for the pair that really mixes.
    TrackEntry* entry = NewEntry(trackIndex, animation, loop, current);
    SetCurrent(trackIndex, entry, interrupt);
    return entry;
}

TrackEntry* AnimationState::AddAnimation(int trackIndex, std::string_view animationName, bool loop,
                                         float delay) {
    return AddAnimation(trackIndex, data_->RequireAnimation(animationName), loop, delay);
}

TrackEntry* AnimationState::AddAnimation(int trackIndex, const skeleton::Animation& animation, bool loop,
                                         float delay) {
    return Queue(trackIndex, animation, loop, delay, nullptr);
}

TrackEntry* AnimationState::Queue(int trackIndex, const skeleton::Animation& animation, bool loop,
                                  float delay, const float* mixOverride) {
    TrackEntry* last = TrackAt(trackIndex);
    if (last)
        while (last->next_) last = last->next_;
    TrackEntry* entry = NewEntry(trackIndex, animation, loop, last);
    // Must come before the delay is worked out, since a delay of 0 or less is shortened by the mix
    // duration.
    if (mixOverride) entry->mixDuration_ = *mixOverride;
    if (!last) {
        // On an empty track the delay counts down from now, as there is no entry to measure it
        // against.
        entry->delay_ = std::max(0.f, delay);
        SetCurrent(trackIndex, entry, true);
        return entry;
    }
    last->next_ = entry;
    entry->previous_ = last;
    // A positive delay is a time on the previous entry's track; otherwise it is relative to that
    // entry's end. A loop of 2 at track time 5 ends its current round at 2 * (1 + 2) = 6, so delay
    // 0 with a mix of 0.25 becomes 5.75.
    if (delay <= 0) {
        const float duration = last->animationEnd_ - last->animationStart_;
        float end;
        if (last->loop_ && duration > 0)
            end = duration * (1 + std::floor(last->trackTime_ / duration));
        else
            end = std::max(duration, last->trackTime_);
        delay += end - entry->mixDuration_;
    }
    entry->delay_ = delay;
    return entry;
}

TrackEntry* AnimationState::SetEmptyAnimation(int trackIndex, float mixDuration) {
    TrackEntry* entry = SetAnimation(trackIndex, skeleton::Animation::Empty(), false);
    entry->mixDuration_ = mixDuration;
    // Lets Update free the track once the previous animation is mixed out.
    entry->trackEnd_ = mixDuration;
    return entry;
}

TrackEntry* AnimationState::AddEmptyAnimation(int trackIndex, float mixDuration, float delay) {
    TrackEntry* entry = Queue(trackIndex, skeleton::Animation::Empty(), false, delay, &mixDuration);
    entry->trackEnd_ = mixDuration;
    return entry;
}

void AnimationState::SetEmptyAnimations(float mixDuration) {
    for (size_t i = 0; i < tracks_.size(); ++i)
        if (tracks_[i]) SetEmptyAnimation(static_cast<int>(i), mixDuration);
}

void AnimationState::EndMixingFrom(TrackEntry* to) {
    TrackEntry* from = to->mixingFrom_;
    if (!from) return;
    // With C mixing from B and B from A, End is posted for A and then for B; C itself stays.
    EndMixingFrom(from);  // oldest first
    to->mixingFrom_ = nullptr;
    from->mixingTo_ = nullptr;
    Post(Notice::End, from);
}

void AnimationState::ClearTrack(int trackIndex) {
    TrackEntry* current = GetCurrent(trackIndex);
    if (!current) return;
    // Notices are posted for the queued entries first, then the outgoing ones, then the current
    // one. The skeleton is not touched and keeps its last pose.
    DisposeQueue(current);
    EndMixingFrom(current);
    tracks_[trackIndex] = nullptr;
    Post(current->started_ ? Notice::End : Notice::Dispose, current);
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
    tracks_.clear();
}

void AnimationState::UpdateMixingFrom(TrackEntry* to, float delta) {
    TrackEntry* from = to->mixingFrom_;
    if (!from) return;
    UpdateMixingFrom(from, delta);
    // Checked before advancing, so the last apply showed the mix at its full weight. A mix of 0
    // is at full weight from the start: it still takes one apply, which returns what the outgoing
    // entry keyed to the base, whether the update or the apply comes first.
    if (to->mixTime_ >= to->mixDuration_ && (to->mixDuration_ > 0 || from->mixedOut_)) {
        // With a mix of 0.2 and steps of 0.1, two updates bring mixTime_ to 0.2, and the third
        // ends the mix here.
        EndMixingFrom(to);
        return;
    }
    // The outgoing entry plays on at its own time scale but raises no more events; the mix itself
    // runs on the state's time.
    from->trackTime_ += delta * from->timeScale_;
    to->mixTime_ += delta;
}

void AnimationState::Update(float dt) {
    const float delta = dt * timeScale_;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        TrackEntry* current = tracks_[i];
        if (!current) continue;
        // Tells SetAnimation that this entry may have been shown and has to be mixed from.
        current->updated_ = true;
        float currentDelta = delta * current->timeScale_;
        if (current->delay_ > 0) {
            current->delay_ -= currentDelta;
            if (current->delay_ > 0) continue;
            // Only the time past the delay counts: a delay of 0.1 and a step of 0.25 leave 0.15.
            currentDelta = -current->delay_;
            current->delay_ = 0;
        }
        if (!current->started_) {
            current->started_ = true;
            Post(Notice::Start, current);
        }
        UpdateMixingFrom(current, delta);
        current->trackTime_ += currentDelta;

        // Start every queued entry that became due during this step, each mixing from the one before.
        while (TrackEntry* next = current->next_) {
            const float over = current->trackTime_ - next->delay_;
            if (over < 0) break;
            // Events up to the switch are posted before the Interrupt and Start notices, so
            // listeners hear them in order.
            RaiseTimeline(*current, next->delay_, false);
            // Track time is turned back into state time. At time scale 2, a track time of 2.3 and
            // a delay of 2 give 0.3 over and 0.15 elapsed. A time scale of 0 cannot be divided by
            // and counts as no time elapsed.
            const float elapsed = current->timeScale_ == 0 ? 0 : over / current->timeScale_;
            // Cleared first, as SetCurrent posts Start only for an entry without delay.
            next->delay_ = 0;
            next->trackTime_ = elapsed * next->timeScale_;
            SetCurrent(static_cast<int>(i), next, true);
            // Has to follow SetCurrent, which sets the mix time to 0.
            next->mixTime_ = elapsed;
            next->updated_ = true;
            // The loop goes on from the new entry, so one long step can pass through several short
            // ones.
            current = next;
        }
        RaiseTimeline(*current, current->trackTime_, true);

        // A running mix or a queued entry keeps the track alive past its end, so a mix-out is not
        // cut short.
        if (!current->next_ && !current->mixingFrom_ && current->trackTime_ >= current->trackEnd_) {
            tracks_[i] = nullptr;
            Post(Notice::End, current);
        }
    }
    Drain();
}

void AnimationState::RaiseTimeline(TrackEntry& entry, float until, bool intoNextLoop) {
    const float from = entry.raisedUntil_;
    // Time already covered is not raised again, even if the track time was set back. A negative
    // raisedUntil_ means nothing was raised yet.
    if (from >= 0 && until <= from) return;
    entry.raisedUntil_ = until;
    const float start = entry.animationStart_, end = entry.animationEnd_;
    const float duration = end - start;
    const auto& events = entry.animation_->Events();
    // Raises the events whose time, relative to the animation start, is in (lo, hi]; lo < 0
    // takes in the events at the start.
    auto raise = [&](float lo, float hi) {
        for (const auto& e : events) {
            const float t = e.Time() - start;
            if (t < 0 || e.Time() > end) continue;
            // Events are in ascending time, so none of the later ones can fit.
            if (t > hi) break;
            if (t > lo) Post(Notice::Event, &entry, &e);
        }
    };
    if (!entry.loop_ || duration <= 0) {
        // With duration 1, going from 0.8 to 1.2 raises the events in (0.8, 1] and one Complete;
        // later calls start past the end and raise nothing. Loops without length come here too, as
        // the code below divides by the duration.
        if (from < duration) raise(from < 0 ? -1.f : from, std::min(until, duration));
        if (from < duration && until >= duration) Post(Notice::Complete, &entry);
        return;
    }
    // For duration 2, going from 1.5 to 4.5 covers loops 0 to 2: events in (1.5, 2], a Complete,
    // the whole of loop 1, another Complete, then events up to 0.5.
    int firstLoop = from < 0 ? 0 : static_cast<int>(std::floor(from / duration));
    const int lastLoop = static_cast<int>(std::floor(until / duration));
    bool skipped = false;
    if (lastLoop - firstLoop > MAX_LOOPS_PER_UPDATE) {
        // Bounds the notices after a huge step: the earliest loops are left out, their Complete
        // notices included, and the first one kept is raised from its start.
        firstLoop = lastLoop - MAX_LOOPS_PER_UPDATE;
        skipped = true;
    }
    for (int k = firstLoop; k <= lastLoop; ++k) {
        const float loopStart = static_cast<float>(k) * duration;
        // Stopping exactly on a loop start raises the events at 0 at once; the next call then
        // begins with lo = 0 and does not repeat them.
        const float lo = (k == firstLoop && from >= 0 && !skipped) ? from - loopStart : -1.f;
        const float hi = k == lastLoop ? until - loopStart : duration;
        // Replaced right at a loop end, the entry never plays the next loop's start.
        if (!intoNextLoop && k == lastLoop && k > 0 && hi <= 0) break;
        raise(lo, hi);
        if (k < lastLoop) Post(Notice::Complete, &entry);
    }
}

bool AnimationState::Apply(Skeleton& skeleton) {
    bool applied = false;
    // The pass stamp marks one Apply over all tracks and the track stamp one track within it;
    // ApplyEntry compares both to find the base of a property. Properties that no timeline keys
    // are left as they are.
    NextStamp(skeleton.applyPass_);
    for (TrackEntry* current : tracks_) {
        if (!current || current->delay_ > 0) continue;
        NextStamp(skeleton.applyTrack_);
        ApplyChain(skeleton, *current, 1.f, true);
        applied = true;
    }
    return applied;
}

void AnimationState::ApplyChain(Skeleton& skeleton, TrackEntry& entry, float weight, bool current) {
    if (TrackEntry* from = entry.mixingFrom_) {
        // A mix without length counts as complete, which also avoids dividing by 0.
        const float p = entry.mixDuration_ <= 0 ? 1.f : std::min(1.f, entry.mixTime_ / entry.mixDuration_);
        // The oldest entry is applied first. If C is halfway in over B, and B a quarter in over A,
        // the weights are 0.375 for A, 0.125 for B and 0.5 for C, before alpha. An entry at weight
        // 0 still runs, as that puts its properties back to the base.
        ApplyChain(skeleton, *from, weight * (1 - p), false);
        // Lets UpdateMixingFrom end a mix of length 0 after this apply.
        if (p >= 1) from->mixedOut_ = true;
        weight *= p;
    }
    // Only the current entry switches attachments: a mix shows the incoming attachments at once.
    ApplyEntry(skeleton, entry, weight * entry.alpha_, current);
}

void AnimationState::ApplyEntry(Skeleton& skeleton, TrackEntry& entry, float weight, bool attachments) {
    const float time = entry.AnimationTime();
    const uint32_t pass = skeleton.applyPass_, track = skeleton.applyTrack_;
    // A property is mixed per track from a base: the setup pose when no lower track keyed it in
    // this pass, else what the lower tracks made of it. Each entry of the track's mix chain then
    // adds its weighted offset from that base, so a finished mix-out leaves the base again.
    auto mix = [&](Bone& bone, int property, float setup, float& value, float target) {
        Bone::PropertyMix& m = bone.mix_[property];
        if (m.track != track) {
            // The first entry of the track to reach this property fixes the base; the rest of the
            // chain shares it.
            m.base = m.pass == pass ? value : setup;
            m.pass = pass;
            m.track = track;
            value = m.base;
        }
        // From base 10, an outgoing target of 30 at weight 0.25 and an incoming one of 50 at 0.75
        // give 10 + 5 + 30 = 45.
        value += weight * (target - m.base);
    };
    auto& bones = skeleton.bones_;
    for (const auto& tl : entry.animation_->BoneTimelines()) {
        // Timelines for bones this skeleton does not have are skipped.
        if (tl.boneIndex < 0 || tl.boneIndex >= static_cast<int>(bones.size())) continue;
        float a, b;
        if (!skeleton::Animation::Sample(tl, time, a, b)) continue;
        Bone& bone = bones[tl.boneIndex];
        const BoneData& setup = bone.Data();
        switch (tl.property) {
            case BoneProperty::Rotate:
                mix(bone, Bone::ROTATION, setup.rotation, bone.rotation_, setup.rotation + a);
                break;
            case BoneProperty::Translate:
                mix(bone, Bone::POS_X, setup.x, bone.x_, setup.x + a);
                mix(bone, Bone::POS_Y, setup.y, bone.y_, setup.y + b);
                break;
            case BoneProperty::Scale:
                mix(bone, Bone::SCALE_X, setup.scaleX, bone.scaleX_, setup.scaleX * a);
                mix(bone, Bone::SCALE_Y, setup.scaleY, bone.scaleY_, setup.scaleY * b);
                break;
        }
    }
    if (!attachments) return;
    auto& slots = skeleton.slots_;
    for (const auto& tl : entry.animation_->AttachmentTimelines()) {
        if (tl.slotIndex < 0 || tl.slotIndex >= static_cast<int>(slots.size())) continue;
        const auto* key = skeleton::Animation::KeyAt(tl, time);
        // Before its first key the timeline leaves the slot's attachment alone.
        if (!key) continue;
        Slot& slot = slots[tl.slotIndex];
        if (key->name.empty()) {
            slot.SetAttachment(nullptr);
        } else {
            const auto& a = skeleton.GetAttachmentShared(tl.slotIndex, key->name);
            // The same key holds over many applies, so the slot is set only when the attachment
            // differs.
            if (slot.GetAttachmentShared() != a) slot.SetAttachment(a);
        }
    }
}

}  // namespace skeleton
