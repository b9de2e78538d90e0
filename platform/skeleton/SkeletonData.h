#pragma once
// The shared, loaded form of a skeleton: bones (parents before children), slots, skins, events and
// animations. Skeleton instances and animation states refer to it; it is built by SkeletonJson or
// in code through the Add... methods.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/Animation.h"
#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/EventData.h"
#include "platform/skeleton/Skin.h"
#include "platform/skeleton/SlotData.h"

namespace skeleton {

class SkeletonData {
public:
    static constexpr const char* DEFAULT_SKIN_NAME = "default";

    SkeletonData() = default;
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Building. A parent must be added before its children; names are unique per kind (throws
    // engine::ArgumentException otherwise).
    BoneData& AddBone(std::string name, BoneData* parent = nullptr);
    SlotData& AddSlot(std::string name, BoneData& bone, std::string attachmentName = {});
    Skin& AddSkin(std::string name);
    EventData& AddEvent(std::string name);
    Animation& AddAnimation(std::string name, float duration);

    const std::vector<std::unique_ptr<BoneData>>& Bones() const { return bones_; }
    const std::vector<std::unique_ptr<SlotData>>& Slots() const { return slots_; }
    const std::vector<std::unique_ptr<Skin>>& Skins() const { return skins_; }
    const std::vector<std::unique_ptr<EventData>>& Events() const { return events_; }
    const std::vector<std::unique_ptr<Animation>>& Animations() const { return animations_; }

    // Look-ups by exact name; null (or -1) when absent.
    BoneData* FindBone(std::string_view name) const;
    int FindBoneIndex(std::string_view name) const;
    SlotData* FindSlot(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;
    Skin* FindSkin(std::string_view name) const;
    EventData* FindEvent(std::string_view name) const;
    Animation* FindAnimation(std::string_view name) const;
    // The skin named "default", whose attachments every skeleton falls back on; may be null.
    Skin* DefaultSkin() const { return FindSkin(DEFAULT_SKIN_NAME); }

    // A copy whose skins and slot setups change without touching this data: bones, slots, events
    // and animations are copied; skin entries share their (never changed) attachments.
    std::shared_ptr<SkeletonData> Clone() const;

private:
    std::string name_;
    std::vector<std::unique_ptr<BoneData>> bones_;
    std::vector<std::unique_ptr<SlotData>> slots_;
    std::vector<std::unique_ptr<Skin>> skins_;
    std::vector<std::unique_ptr<EventData>> events_;
    std::vector<std::unique_ptr<Animation>> animations_;
};

}  // namespace skeleton
