#pragma once
// A named point on a bone (an anchor for effects); draws nothing.
#include "platform/skeleton/Attachment.h"

namespace skeleton {

class PointAttachment : public Attachment {
public:
    explicit PointAttachment(std::string name) : Attachment(std::move(name), AttachmentType::Point) {}

    float x = 0, y = 0, rotation = 0;

    std::shared_ptr<Attachment> Copy() const override;
};

}  // namespace skeleton
