#pragma once
// Base of the attachments that draw a texture region. The texture path is the name the attachment
// was authored with (the region it draws in the skeleton's own atlas); the region actually drawn
// can be another one, in another atlas, after remapping.
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/skeleton/AtlasRegion.h"
#include "platform/skeleton/Attachment.h"

namespace skeleton {

class TexturedAttachment : public Attachment {
public:
    static constexpr float DEFAULT_REMAP_SCALE = 0.01f;

    const std::string& Path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }
    // Size in world units.
    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetSize(float width, float height) {
        width_ = width;
        height_ = height;
    }
    // World units per region pixel.
    float Scale() const { return scale_; }
    void SetScale(float scale) { scale_ = scale; }
    engine::Color GetColor() const { return color_; }
    void SetColor(engine::Color c) { color_ = c; }

    // The region drawn; null until one is resolved from an atlas.
    const std::shared_ptr<const AtlasRegion>& Region() const { return region_; }
    void SetRegion(std::shared_ptr<const AtlasRegion> region) { region_ = std::move(region); }

    // A copy that draws `region`: same name and texture path; region copies are plain copies,
    // mesh copies are linked meshes of this one. With `useOriginalRegionSize` the copy keeps this
    // attachment's size, else it takes the region's pixel size times `scale`; its scale is `scale`.
    std::shared_ptr<TexturedAttachment> GetRemappedClone(std::shared_ptr<const AtlasRegion> region,
                                                         bool useOriginalRegionSize = true,
                                                         float scale = DEFAULT_REMAP_SCALE) const;

protected:
    TexturedAttachment(std::string name, AttachmentType type, std::string path)
        : Attachment(std::move(name), type), path_(std::move(path)) {}
    void CopyTexturedFrom(const TexturedAttachment& o);
    // The copy a remap starts from.
    virtual std::shared_ptr<TexturedAttachment> CloneForRemap() const = 0;

private:
    std::string path_;
    float width_ = 0, height_ = 0, scale_ = 1;
    engine::Color color_;
    std::shared_ptr<const AtlasRegion> region_;
};

}  // namespace skeleton
