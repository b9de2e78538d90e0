/*
 * Stores keyed animation data and evaluates it at a given time. Both lookups are binary searches,
 * so whoever fills a timeline must keep its keys in ascending time; AddEvent keeps the event order
 * itself.
 */
#include "platform/skeleton/Animation.h"

#include <algorithm>

namespace skeleton {

const char* ToString(BoneProperty p) {
    switch (p) {
        case BoneProperty::Rotate:
            return "Rotate";
        case BoneProperty::Translate:
            return "Translate";
        case BoneProperty::Scale:
            return "Scale";
    }
    return "Unknown";
}

const Animation& Animation::Empty() {
    // One shared instance, so entries can hold its address for the whole run.
    static const Animation empty("<empty>", 0);
    return empty;
}

void Animation::AddEvent(Event e) {
    // The position is found before the event is moved from.
    auto at = std::upper_bound(events_.begin(), events_.end(), e.Time(),
                               [](float t, const Event& x) { return t < x.Time(); });
    events_.insert(at, std::move(e));
}

bool Animation::Sample(const BoneTimeline& timeline, float time, float& a, float& b) {
    const auto& keys = timeline.keys;
    if (keys.empty()) return false;
    if (time <= keys.front().time) {
        a = keys.front().a;
        b = keys.front().b;
        return true;
    }
    if (time >= keys.back().time) {
        a = keys.back().a;
        b = keys.back().b;
        return true;
    }
    // First key after `time`; the one before it starts the segment.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const BoneKey& k) { return t < k.time; });
    // Time now lies strictly between the first and last key, so next is neither the begin nor the
    // end.
    const BoneKey& k1 = *next;
    const BoneKey& k0 = *(next - 1);
    if (k0.stepped || k1.time <= k0.time) {
        a = k0.a;
        b = k0.b;
        return true;
    }
    // Keys of 10 at time 1 and 30 at time 3, sampled at 1.5, give t = 0.25 and a value of 15.
    // Angles get no wrapping: going from 350 to 10 turns back through 180.
    const float t = (time - k0.time) / (k1.time - k0.time);
    a = k0.a + (k1.a - k0.a) * t;
    b = k0.b + (k1.b - k0.b) * t;
    return true;
}

const Animation::AttachmentKey* Animation::KeyAt(const AttachmentTimeline& timeline, float time) {
    const auto& keys = timeline.keys;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AttachmentKey& k) { return t < k.time; });
    if (next == keys.begin()) return nullptr;
    return &*(next - 1);
}

}  // namespace skeleton
