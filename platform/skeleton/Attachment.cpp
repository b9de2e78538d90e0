/*
 * Names an attachment type as fixed text; a value outside the enum falls through to "Unknown".
 */
#include "platform/skeleton/Attachment.h"

namespace skeleton {

const char* ToString(AttachmentType type) {
    switch (type) {
        case AttachmentType::Region:
            return "Region";
        case AttachmentType::Mesh:
            return "Mesh";
        case AttachmentType::Point:
            return "Point";
    }
    return "Unknown";
}

}  // namespace skeleton
