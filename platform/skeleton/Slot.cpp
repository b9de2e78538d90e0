/*
 * Starts a slot with its setup colour and no attachment; SetToSetupPose restores the colour and
 * finds the setup attachment through the skeleton its bone belongs to.
 */
#include "platform/skeleton/Slot.h"

#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Skeleton.h"

namespace skeleton {

Slot::Slot(const SlotData& data, Bone& bone) : color(data.color), data_(&data), bone_(&bone) {}

Skeleton& Slot::GetSkeleton() const {
    return bone_->GetSkeleton();
}

void Slot::SetToSetupPose() {
    color = data_->color;
    if (data_->AttachmentName().empty()) {
        attachment_.reset();
        return;
    }
    attachment_ = GetSkeleton().GetAttachmentShared(data_->Index(), data_->AttachmentName());
}

}  // namespace skeleton
