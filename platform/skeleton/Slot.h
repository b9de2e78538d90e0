#pragma once
// A slot of a skeleton instance: the attachment it shows now and its colour.
#include <memory>

#include "platform/engine/Math.h"
#include "platform/skeleton/Attachment.h"
#include "platform/skeleton/SlotData.h"

namespace skeleton {

class Bone;
class Skeleton;

class Slot {
public:
    Slot(const SlotData& data, Bone& bone);

    const SlotData& Data() const { return *data_; }
    Bone& GetBone() const { return *bone_; }
    Skeleton& GetSkeleton() const;

    // Null when the slot shows nothing.
    Attachment* GetAttachment() const { return attachment_.get(); }
    const std::shared_ptr<Attachment>& GetAttachmentShared() const { return attachment_; }
    void SetAttachment(std::shared_ptr<Attachment> attachment) { attachment_ = std::move(attachment); }

    engine::Color color;

    // The setup colour and the setup attachment, looked up in the skeleton's skins.
    void SetToSetupPose();

private:
    const SlotData* data_;
    Bone* bone_;
    std::shared_ptr<Attachment> attachment_;
};

}  // namespace skeleton
