#pragma once
// One posed instance of a skeleton's data: bones, slots, the current skin, and the skeleton's own
// position and scale (applied to the root bone). Not copyable or movable: bones and slots point at
// each other.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Slot.h"

namespace skeleton {

class Skeleton {
public:
    // Starts in the setup pose with no skin (the default skin's attachments show), world
    // transform computed.
    explicit Skeleton(std::shared_ptr<SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<SkeletonData>& DataShared() const { return data_; }

    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    Bone* RootBone() { return bones_.empty() ? nullptr : &bones_.front(); }
    // Null when there is no bone or slot of that name.
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);
    int FindSlotIndex(std::string_view name) const { return data_->FindSlotIndex(name); }

    // Skins. A skin change keeps what the slots show where the new skin has no attachment under the
    // same name; with no skin before, each slot takes the new skin's setup attachment if it has one.
    Skin* GetSkin() const { return skin_; }
    void SetSkin(Skin* skin);  // null: no skin (only the default skin's attachments)
    // An empty name means no skin; an unknown one raises engine::ArgumentException naming it.
    void SetSkin(std::string_view skinName);
    Skin* FindSkin(std::string_view name) const { return data_->FindSkin(name); }

    // The attachment under (slot, name) in the current skin, else in the default skin; null when none.
    Attachment* GetAttachment(std::string_view slotName, std::string_view attachmentName) const;
    Attachment* GetAttachment(int slotIndex, std::string_view attachmentName) const;
    const std::shared_ptr<Attachment>& GetAttachmentShared(int slotIndex,
                                                           std::string_view attachmentName) const;
    // Shows the named attachment in the slot; an empty name clears it. An unknown slot or
    // attachment raises engine::ArgumentException.
    void SetAttachment(std::string_view slotName, std::string_view attachmentName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // Bones' world transforms, parents first.
    void UpdateWorldTransform();

    float X() const { return x_; }
    float Y() const { return y_; }
    void SetPosition(float x, float y) {
        x_ = x;
        y_ = y;
    }
    // -1 flips.
    float ScaleX() const { return scaleX_; }
    float ScaleY() const { return scaleY_; }
    void SetScale(float x, float y) {
        scaleX_ = x;
        scaleY_ = y;
    }
    engine::Color GetColor() const { return color_; }
    void SetColor(engine::Color c) { color_ = c; }

private:
    friend class AnimationState;
    std::shared_ptr<SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    Skin* skin_ = nullptr;
    float x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1;
    engine::Color color_;
    // Stamps of the animation states' apply passes over this skeleton (see AnimationState::Apply).
    uint32_t applyPass_ = 0, applyTrack_ = 0;
};

}  // namespace skeleton
