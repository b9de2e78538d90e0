#pragma once
// A textured, deformable mesh. A linked mesh shares its parent's geometry and draws its own region;
// it keeps its parent alive.
#include <memory>

#include "platform/skeleton/TexturedAttachment.h"

namespace skeleton {

class MeshAttachment : public TexturedAttachment {
public:
    MeshAttachment(std::string name, std::string path)
        : TexturedAttachment(std::move(name), AttachmentType::Mesh, std::move(path)) {}

    int vertexCount = 0;

    // The mesh whose geometry this one uses, or null for a mesh of its own.
    const std::shared_ptr<const MeshAttachment>& ParentMesh() const { return parentMesh_; }
    void SetParentMesh(std::shared_ptr<const MeshAttachment> parent) { parentMesh_ = std::move(parent); }
    // A copy linked to this mesh (or to this mesh's own parent when it is linked itself). When this
    // mesh is not owned by a shared_ptr the copy is linked to this mesh's parent, possibly none.
    std::shared_ptr<MeshAttachment> NewLinkedMesh() const;

    std::shared_ptr<Attachment> Copy() const override;

protected:
    std::shared_ptr<TexturedAttachment> CloneForRemap() const override { return NewLinkedMesh(); }

private:
    std::shared_ptr<const MeshAttachment> parentMesh_;
};

}  // namespace skeleton
