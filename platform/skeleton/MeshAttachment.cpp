/*
 * Duplicates a mesh either as a plain copy, which keeps the same parent link, or as a linked mesh
 * that points at the geometry's owner.
 */
#include "platform/skeleton/MeshAttachment.h"

namespace skeleton {

std::shared_ptr<Attachment> MeshAttachment::Copy() const {
    auto copy = std::make_shared<MeshAttachment>(Name(), Path());
    copy->CopyTexturedFrom(*this);
    copy->vertexCount = vertexCount;
    copy->parentMesh_ = parentMesh_;
    return copy;
}

std::shared_ptr<MeshAttachment> MeshAttachment::NewLinkedMesh() const {
    auto copy = std::make_shared<MeshAttachment>(Name(), Path());
    copy->CopyTexturedFrom(*this);
    copy->vertexCount = vertexCount;
    if (parentMesh_) {
        // A link made from B, itself linked to A, points at A and not at B.
        copy->parentMesh_ = parentMesh_;
    } else {
        copy->parentMesh_ = std::static_pointer_cast<const MeshAttachment>(weak_from_this().lock());
    }
    return copy;
}

}  // namespace skeleton
