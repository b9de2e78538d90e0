/*
 * Copies the fields that region-drawing attachments share and builds a copy of one that draws
 * another region.
 */
#include "platform/skeleton/TexturedAttachment.h"

#include "platform/engine/Errors.h"

namespace skeleton {

void TexturedAttachment::CopyTexturedFrom(const TexturedAttachment& o) {
    path_ = o.path_;
    width_ = o.width_;
    height_ = o.height_;
    scale_ = o.scale_;
    color_ = o.color_;
    region_ = o.region_;
}

std::shared_ptr<TexturedAttachment> TexturedAttachment::GetRemappedClone(
    std::shared_ptr<const AtlasRegion> region, bool useOriginalRegionSize, float scale) const {
    if (!region) throw engine::ArgumentNullException("region");
    std::shared_ptr<TexturedAttachment> copy = CloneForRemap();
    // Must read the region before SetRegion takes the pointer over; a region 200 pixels wide at
    // scale 0.01 becomes 2 world units wide.
    if (!useOriginalRegionSize) copy->SetSize(region->width * scale, region->height * scale);
    copy->SetScale(scale);
    copy->SetRegion(std::move(region));
    return copy;
}

}  // namespace skeleton
