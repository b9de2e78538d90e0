#pragma once
// An animation of a skeleton: a duration, timed events, and keyed timelines for bone rotation,
// translation and scale and for slot attachments. Bone keys are relative to the setup pose
// (rotation and translation add to it, scale multiplies it) and interpolate linearly unless stepped.
#include <string>
#include <vector>

#include "platform/skeleton/Event.h"

namespace skeleton {

enum class BoneProperty { Rotate, Translate, Scale };
const char* ToString(BoneProperty p);

class Animation {
public:
    struct BoneKey {
        float time = 0;
        float a = 0, b = 0;    // angle; or x, y
        bool stepped = false;  // hold this key's value until the next key
    };
    struct BoneTimeline {
        int boneIndex = 0;
        BoneProperty property = BoneProperty::Rotate;
        std::vector<BoneKey> keys;  // ascending time
    };
    struct AttachmentKey {
        float time = 0;
        std::string name;  // empty: no attachment
    };
    struct AttachmentTimeline {
        int slotIndex = 0;
        std::vector<AttachmentKey> keys;  // ascending time
    };

    Animation(std::string name, float duration) : name_(std::move(name)), duration_(duration) {}

    // The animation without timelines that empty animations play.
    static const Animation& Empty();

    const std::string& Name() const { return name_; }
    std::string ToString() const { return name_; }
    float Duration() const { return duration_; }
    void SetDuration(float d) { duration_ = d; }

    std::vector<BoneTimeline>& BoneTimelines() { return bones_; }
    const std::vector<BoneTimeline>& BoneTimelines() const { return bones_; }
    std::vector<AttachmentTimeline>& AttachmentTimelines() { return attachments_; }
    const std::vector<AttachmentTimeline>& AttachmentTimelines() const { return attachments_; }
    // Events in ascending time (equal times keep their order of addition).
    const std::vector<Event>& Events() const { return events_; }
    void AddEvent(Event e);

    // Value of a bone timeline at `time` (clamped to the first and last keys). False when it has no keys.
    static bool Sample(const BoneTimeline& timeline, float time, float& a, float& b);
    // The last key at or before `time`; null before the first key.
    static const AttachmentKey* KeyAt(const AttachmentTimeline& timeline, float time);

private:
    std::string name_;
    float duration_;
    std::vector<BoneTimeline> bones_;
    std::vector<AttachmentTimeline> attachments_;
    std::vector<Event> events_;
};

}  // namespace skeleton
