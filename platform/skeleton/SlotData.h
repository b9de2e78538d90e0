#pragma once
// A slot of a skeleton's data: the bone it hangs on and the attachment it shows in the setup pose.
#include <string>

#include "platform/engine/Math.h"

namespace skeleton {

class BoneData;

class SlotData {
public:
    SlotData(int index, std::string name, BoneData& bone)
        : index_(index), name_(std::move(name)), bone_(&bone) {}

    int Index() const { return index_; }
    const std::string& Name() const { return name_; }
    BoneData& GetBoneData() const { return *bone_; }
    // Name of the setup-pose attachment; empty for none. Changing it affects every skeleton of
    // this data from its next setup-pose reset on.
    const std::string& AttachmentName() const { return attachmentName_; }
    void SetAttachmentName(std::string name) { attachmentName_ = std::move(name); }

    engine::Color color;

private:
    int index_;
    std::string name_;
    BoneData* bone_;
    std::string attachmentName_;
};

}  // namespace skeleton
