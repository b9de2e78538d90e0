#pragma once
// A textured quad placed on its bone by an offset, a rotation and the size.
#include "platform/skeleton/TexturedAttachment.h"

namespace skeleton {

class RegionAttachment : public TexturedAttachment {
public:
    RegionAttachment(std::string name, std::string path)
        : TexturedAttachment(std::move(name), AttachmentType::Region, std::move(path)) {}

    float x = 0, y = 0, rotation = 0;  // offset on the bone, degrees

    std::shared_ptr<Attachment> Copy() const override;

protected:
    std::shared_ptr<TexturedAttachment> CloneForRemap() const override;

private:
    std::shared_ptr<RegionAttachment> CopyRegion() const;
};

}  // namespace skeleton
