#pragma once
// A named set of attachments, keyed by slot index and attachment name. Skins belong to the
// skeleton data and are shared by every skeleton made from it; replacing an entry changes what
// those skeletons find from then on.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/Attachment.h"

namespace skeleton {

class Skin {
public:
    struct SkinEntry {
        int slotIndex;
        std::string name;
        std::shared_ptr<Attachment> attachment;
    };

    explicit Skin(std::string name) : name_(std::move(name)) {}
    Skin(const Skin&) = delete;
    Skin& operator=(const Skin&) = delete;

    const std::string& Name() const { return name_; }
    std::string ToString() const { return name_; }

    // Adds or replaces (in place, keeping the entry's position) the attachment under (slot, name).
    void SetAttachment(int slotIndex, const std::string& name, std::shared_ptr<Attachment> attachment);
    // Null when the skin has nothing under (slot, name).
    Attachment* GetAttachment(int slotIndex, std::string_view name) const;
    const std::shared_ptr<Attachment>& GetAttachmentShared(int slotIndex, std::string_view name) const;
    void RemoveAttachment(int slotIndex, std::string_view name);
    // Every entry in the order added.
    const std::vector<SkinEntry>& GetAttachments() const { return entries_; }
    void Clear();

private:
    int IndexOf(int slotIndex, std::string_view name) const;
    void Reindex();

    std::string name_;
    std::vector<SkinEntry> entries_;
    std::vector<std::vector<int>> bySlot_;  // entry indices per slot index
};

}  // namespace skeleton
