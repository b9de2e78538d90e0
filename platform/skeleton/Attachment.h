#pragma once
// What a slot shows: a textured region or mesh, or an untextured point. Attachments live in skins
// and are shared (std::shared_ptr) between skins, slots and the copies remapped from them.
#include <memory>
#include <string>

namespace skeleton {

enum class AttachmentType { Region, Mesh, Point };
const char* ToString(AttachmentType type);

class Attachment : public std::enable_shared_from_this<Attachment> {
public:
    virtual ~Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    const std::string& Name() const { return name_; }
    AttachmentType Type() const { return type_; }
    // Region and mesh attachments draw a texture region; points draw nothing.
    bool HasTextureRegion() const { return type_ == AttachmentType::Region || type_ == AttachmentType::Mesh; }
    // A copy with the same name and properties.
    virtual std::shared_ptr<Attachment> Copy() const = 0;

protected:
    Attachment(std::string name, AttachmentType type) : name_(std::move(name)), type_(type) {}

private:
    std::string name_;
    AttachmentType type_;
};

}  // namespace skeleton
