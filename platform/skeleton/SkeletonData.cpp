/*
 * Owns the named parts of a skeleton and keeps them consistent as they are added. Each part is
 * held by unique_ptr, so references returned by the Add methods stay valid while the vectors grow.
 * A bone's or slot's index is its position in its vector, and skin entries refer to slots by that
 * number. Clone rebuilds the parts in the same order, which keeps the indices equal.
 */
#include "platform/skeleton/SkeletonData.h"

#include <fmt/format.h>

#include "platform/engine/Errors.h"

namespace skeleton {

namespace {
// Linear search; the returned pointer is still owned by the container.
template <typename T>
T* FindNamed(const std::vector<std::unique_ptr<T>>& items, std::string_view name) {
    for (const auto& item : items)
        if (item->Name() == name) return item.get();
    return nullptr;
}
// Runs before anything is added, so a rejected name leaves the container unchanged.
template <typename T>
void RequireNew(const std::vector<std::unique_ptr<T>>& items, const std::string& name, const char* kind) {
    if (name.empty()) throw engine::ArgumentException(fmt::format("A {} needs a name.", kind), "name");
    if (FindNamed(items, name))
        throw engine::ArgumentException(fmt::format("Duplicate {} name: {}", kind, name), "name");
}
}  // namespace

BoneData& SkeletonData::AddBone(std::string name, BoneData* parent) {
    RequireNew(bones_, name, "bone");
    // An index alone proves nothing, since a bone of other data can have the same one. A foreign
    // bone with index 1 passes the range test against three bones, but its address differs from
    // bones_[1] and it is refused.
    if (parent &&
        (parent->Index() >= static_cast<int>(bones_.size()) || bones_[parent->Index()].get() != parent))
        throw engine::ArgumentException("The parent bone is not a bone of this skeleton data.", "parent");
    if (!parent && !bones_.empty())
        throw engine::ArgumentException(
            fmt::format("Bone {} needs a parent: only the first bone is the root.", name), "parent");
    // The size before the push becomes the index: 0 for the root, 1 for the next bone.
    bones_.push_back(std::make_unique<BoneData>(static_cast<int>(bones_.size()), std::move(name), parent));
    return *bones_.back();
}

SlotData& SkeletonData::AddSlot(std::string name, BoneData& bone, std::string attachmentName) {
    RequireNew(slots_, name, "slot");
    if (bone.Index() >= static_cast<int>(bones_.size()) || bones_[bone.Index()].get() != &bone)
        throw engine::ArgumentException("The bone is not a bone of this skeleton data.", "bone");
    slots_.push_back(std::make_unique<SlotData>(static_cast<int>(slots_.size()), std::move(name), bone));
    // The attachment name is stored without a check against any skin, so slots can be added before
    // skins.
    slots_.back()->SetAttachmentName(std::move(attachmentName));
    return *slots_.back();
}

Skin& SkeletonData::AddSkin(std::string name) {
    RequireNew(skins_, name, "skin");
    skins_.push_back(std::make_unique<Skin>(std::move(name)));
    return *skins_.back();
}

EventData& SkeletonData::AddEvent(std::string name) {
    RequireNew(events_, name, "event");
    events_.push_back(std::make_unique<EventData>(std::move(name)));
    return *events_.back();
}

Animation& SkeletonData::AddAnimation(std::string name, float duration) {
    RequireNew(animations_, name, "animation");
    animations_.push_back(std::make_unique<Animation>(std::move(name), duration));
    return *animations_.back();
}

BoneData* SkeletonData::FindBone(std::string_view name) const {
    return FindNamed(bones_, name);
}

int SkeletonData::FindBoneIndex(std::string_view name) const {
    BoneData* b = FindBone(name);
    // Index 0 is a valid bone, so absence is reported as -1.
    return b ? b->Index() : -1;
}

SlotData* SkeletonData::FindSlot(std::string_view name) const {
    return FindNamed(slots_, name);
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
    SlotData* s = FindSlot(name);
    return s ? s->Index() : -1;
}

Skin* SkeletonData::FindSkin(std::string_view name) const {
    return FindNamed(skins_, name);
}
EventData* SkeletonData::FindEvent(std::string_view name) const {
    return FindNamed(events_, name);
}
Animation* SkeletonData::FindAnimation(std::string_view name) const {
    return FindNamed(animations_, name);
}

std::shared_ptr<SkeletonData> SkeletonData::Clone() const {
    auto copy = std::make_shared<SkeletonData>();
    copy->name_ = name_;
    for (const auto& b : bones_) {
        // The parent is found by index in the copy, not taken from the source, so the copy never
        // points into this data. It already exists there because parents come first.
        BoneData& bone =
            copy->AddBone(b->Name(), b->Parent() ? copy->bones_[b->Parent()->Index()].get() : nullptr);
        // AddBone sets only index, name and parent; the setup values are copied one by one, so a
        // new BoneData field must be added here.
        bone.x = b->x;
        bone.y = b->y;
        bone.rotation = b->rotation;
        bone.scaleX = b->scaleX;
        bone.scaleY = b->scaleY;
        bone.length = b->length;
    }
    // Bones must be copied before slots, because each slot is bound to the copy's own bone.
    for (const auto& s : slots_)
        copy->AddSlot(s->Name(), *copy->bones_[s->GetBoneData().Index()], s->AttachmentName()).color =
            s->color;
    for (const auto& skin : skins_) {
        Skin& into = copy->AddSkin(skin->Name());
        // Slot numbers carry over unchanged because the slots were added in the same order.
        for (const auto& entry : skin->GetAttachments())
            into.SetAttachment(entry.slotIndex, entry.name, entry.attachment);
    }
    for (const auto& e : events_) {
        EventData& event = copy->AddEvent(e->Name());
        event.intValue = e->intValue;
        event.floatValue = e->floatValue;
        event.stringValue = e->stringValue;
    }
    // Copy-constructs each animation directly; the names already passed AddAnimation's check in
    // this data.
    for (const auto& a : animations_) copy->animations_.push_back(std::make_unique<Animation>(*a));
    return copy;
}

}  // namespace skeleton
