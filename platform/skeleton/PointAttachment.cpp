/*
 * Copies a point into a new object of its own, with name, offset and rotation.
 */
#include "platform/skeleton/PointAttachment.h"

namespace skeleton {

std::shared_ptr<Attachment> PointAttachment::Copy() const {
    auto copy = std::make_shared<PointAttachment>(Name());
    copy->x = x;
    copy->y = y;
    copy->rotation = rotation;
    return copy;
}

}  // namespace skeleton
