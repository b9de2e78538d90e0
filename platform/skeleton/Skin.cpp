/*
 * Keeps attachments in a flat list in the order they were added, with a per-slot table of
 * positions in that list, so a lookup scans just one slot's entries. Both must change together:
 * adding appends to each, while removal shifts later positions and so rebuilds the table.
 */
#include "platform/skeleton/Skin.h"

#include "platform/engine/Errors.h"

namespace skeleton {

namespace {
// GetAttachmentShared returns a reference, so a miss needs a null pointer that outlives the call.
const std::shared_ptr<Attachment> NO_ATTACHMENT;
}

int Skin::IndexOf(int slotIndex, std::string_view name) const {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(bySlot_.size())) return -1;
    for (int i : bySlot_[slotIndex])
        if (entries_[i].name == name) return i;
    return -1;
}

void Skin::SetAttachment(int slotIndex, const std::string& name, std::shared_ptr<Attachment> attachment) {
    if (slotIndex < 0) throw engine::ArgumentOutOfRangeException("slotIndex");
    if (!attachment) throw engine::ArgumentNullException("attachment");
    if (int i = IndexOf(slotIndex, name); i >= 0) {
        entries_[i].attachment = std::move(attachment);
        return;
    }
    if (slotIndex >= static_cast<int>(bySlot_.size())) bySlot_.resize(slotIndex + 1);
    bySlot_[slotIndex].push_back(static_cast<int>(entries_.size()));
    entries_.push_back({slotIndex, name, std::move(attachment)});
}

Attachment* Skin::GetAttachment(int slotIndex, std::string_view name) const {
    return GetAttachmentShared(slotIndex, name).get();
}

const std::shared_ptr<Attachment>& Skin::GetAttachmentShared(int slotIndex, std::string_view name) const {
    int i = IndexOf(slotIndex, name);
    return i < 0 ? NO_ATTACHMENT : entries_[i].attachment;
}

void Skin::RemoveAttachment(int slotIndex, std::string_view name) {
    int i = IndexOf(slotIndex, name);
    if (i < 0) return;
    // Erasing entry 1 of 4 moves entries 2 and 3 to 1 and 2, so the stored positions must be
    // rebuilt.
    entries_.erase(entries_.begin() + i);
    Reindex();
}

void Skin::Clear() {
    entries_.clear();
    bySlot_.clear();
}

void Skin::Reindex() {
    for (auto& s : bySlot_) s.clear();
    for (size_t i = 0; i < entries_.size(); ++i)
        bySlot_[entries_[i].slotIndex].push_back(static_cast<int>(i));
}

}  // namespace skeleton
