/*
 * Serializes a skin and finds its attach set for a skeleton type, loading that set only when
 * asked.
 */
#include "game/CharacterSkins/CharacterSkinDef.h"

#include "platform/engine/Fields.h"

namespace game {

void CharacterSkinDef::AttachSetEntry::Serialize(engine::Fields& f) {
    f("attachSet", attachSet);
    f("skeletonType", skeletonType);
}

SkeletonAttachSet* CharacterSkinDef::RetrieveAttachSet(SkeletonAttachSet::SkeletonType skeletonType) const {
    for (auto& entry : attachSetEntries)
        if (entry.skeletonType == skeletonType) return entry.attachSet.TryLoadResourceObject();
    return nullptr;
}

void CharacterSkinDef::Serialize(engine::Fields& f) {
    f("skinId", skinId);
    f("skinIcon", skinIcon);
    f("character", character);
    f("attachSetEntries", attachSetEntries);
}

}  // namespace game
