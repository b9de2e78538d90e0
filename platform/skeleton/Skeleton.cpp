/*
 * Builds a posed instance from shared skeleton data and decides which attachment each slot shows.
 * Bones and slots are stored in the data's order, so an index from the data also addresses the
 * instance. Attachment look-ups try the current skin, then the default one. Setting a pose does
 * not refresh world transforms, so UpdateWorldTransform must run after bones change.
 */
#include "platform/skeleton/Skeleton.h"

#include <fmt/format.h>

#include "platform/engine/Errors.h"

namespace skeleton {

namespace {
// GetAttachmentShared returns a reference, so its "none" result needs an object that outlives the
// call.
const std::shared_ptr<Attachment> NO_ATTACHMENT;
}

Skeleton::Skeleton(std::shared_ptr<SkeletonData> data) : data_(std::move(data)) {
    if (!data_) throw engine::ArgumentNullException("data");
    // Reserved up front: bones and slots hold pointers into these vectors.
    bones_.reserve(data_->Bones().size());
    for (const auto& bd : data_->Bones()) {
        // AddBone accepts only a parent already in the data, so the parent has a lower index and
        // is built by now. Bone 2 with parent 0 takes the address of bones_[0], which the reserve
        // keeps valid.
        Bone* parent = bd->Parent() ? &bones_[bd->Parent()->Index()] : nullptr;
        bones_.emplace_back(*bd, *this, parent);
    }
    slots_.reserve(data_->Slots().size());
    for (const auto& sd : data_->Slots()) slots_.emplace_back(*sd, bones_[sd->GetBoneData().Index()]);
    SetSlotsToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (auto& b : bones_)
        if (b.Data().Name() == name) return &b;
    return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    for (auto& s : slots_)
        if (s.Data().Name() == name) return &s;
    return nullptr;
}

void Skeleton::SetSkin(Skin* skin) {
    if (skin == skin_) return;
    if (skin) {
        if (skin_) {
            // Where the slot shows the old skin's attachment of some name, show the new skin's one
            // of that name.
            for (const auto& e : skin_->GetAttachments()) {
                // A skin entry may name a slot beyond this skeleton's last one; it is skipped.
                if (e.slotIndex >= static_cast<int>(slots_.size())) continue;
                Slot& slot = slots_[e.slotIndex];
                // A slot that shows something else, set by other code, is left alone.
                if (slot.GetAttachment() != e.attachment.get()) continue;
                if (const auto& replacement = skin->GetAttachmentShared(e.slotIndex, e.name))
                    slot.SetAttachment(replacement);
            }
        } else {
            for (auto& slot : slots_) {
                const std::string& name = slot.Data().AttachmentName();
                if (name.empty()) continue;
                if (const auto& a = skin->GetAttachmentShared(slot.Data().Index(), name))
                    slot.SetAttachment(a);
            }
        }
    }
    // With a null skin only this pointer changes: the slots keep what they show until they are
    // next set.
    skin_ = skin;
}

void Skeleton::SetSkin(std::string_view skinName) {
    if (skinName.empty()) {
        // The cast picks the pointer overload, since a bare nullptr could also convert to
        // string_view.
        SetSkin(static_cast<Skin*>(nullptr));
        return;
    }
    Skin* skin = data_->FindSkin(skinName);
    if (!skin) throw engine::ArgumentException(fmt::format("Skin not found: {}", skinName), "skinName");
    SetSkin(skin);
}

const std::shared_ptr<Attachment>& Skeleton::GetAttachmentShared(int slotIndex,
                                                                 std::string_view attachmentName) const {
    // A current skin without this attachment falls through to the default skin, so a skin need
    // only hold what differs from it.
    if (skin_)
        if (const auto& a = skin_->GetAttachmentShared(slotIndex, attachmentName)) return a;
    if (Skin* def = data_->DefaultSkin()) return def->GetAttachmentShared(slotIndex, attachmentName);
    return NO_ATTACHMENT;
}

Attachment* Skeleton::GetAttachment(int slotIndex, std::string_view attachmentName) const {
    return GetAttachmentShared(slotIndex, attachmentName).get();
}

Attachment* Skeleton::GetAttachment(std::string_view slotName, std::string_view attachmentName) const {
    int index = data_->FindSlotIndex(slotName);
    return index < 0 ? nullptr : GetAttachment(index, attachmentName);
}

void Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (!slot) throw engine::ArgumentException(fmt::format("Slot not found: {}", slotName), "slotName");
    if (attachmentName.empty()) {
        slot->SetAttachment(nullptr);
        return;
    }
    // The look-up is checked before the slot is touched, so an unknown name throws and leaves the
    // slot as it was.
    const auto& a = GetAttachmentShared(slot->Data().Index(), attachmentName);
    if (!a)
        throw engine::ArgumentException(
            fmt::format("Attachment not found: {}, for slot: {}", attachmentName, slotName),
            "attachmentName");
    slot->SetAttachment(a);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (auto& s : slots_) s.SetToSetupPose();
}

void Skeleton::UpdateWorldTransform() {
    // Parents come before children in bones_, so one forward pass gives each child an already
    // updated parent.
    for (auto& b : bones_) b.UpdateWorldTransform();
}

}  // namespace skeleton
