/*
 * Both virtual copy operations go through CopyRegion, so a plain copy and a clone for remapping
 * carry the same fields; a new field must be added there.
 */
#include "platform/skeleton/RegionAttachment.h"

namespace skeleton {

std::shared_ptr<RegionAttachment> RegionAttachment::CopyRegion() const {
    auto copy = std::make_shared<RegionAttachment>(Name(), Path());
    copy->CopyTexturedFrom(*this);
    copy->x = x;
    copy->y = y;
    copy->rotation = rotation;
    return copy;
}

std::shared_ptr<Attachment> RegionAttachment::Copy() const {
    return CopyRegion();
}

std::shared_ptr<TexturedAttachment> RegionAttachment::CloneForRemap() const {
    return CopyRegion();
}

}  // namespace skeleton
