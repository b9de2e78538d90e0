#pragma once
// One outfit of one playable character, with an attach set per skeleton the character has.
#include <string>
#include <vector>

#include "game/CharacterSkins/SkeletonAttachSet.h"
#include "game/Model/PlayableCharacterDef.h"
#include "game/Utils/ResourceWeakLink.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Object.h"
#include "platform/ui/Sprite.h"

namespace game {

class CharacterSkinDef : public engine::DataAsset {
public:
    static constexpr const char* TYPE_NAME = "CharacterSkinDef";

    struct AttachSetEntry {
        // Loaded on demand: a scene only needs the sets of the skins it shows.
        ResourceWeakLink<SkeletonAttachSet> attachSet;
        SkeletonAttachSet::SkeletonType skeletonType = SkeletonAttachSet::SkeletonType::Zumbleroo;

        const ResourceWeakLink<SkeletonAttachSet>& AttachSet() const { return attachSet; }
        SkeletonAttachSet::SkeletonType SkeletonType() const { return skeletonType; }
        void Serialize(engine::Fields& f);
    };

    std::string skinId;
    engine::Ref<ui::Sprite> skinIcon;
    engine::Ref<PlayableCharacterDef> character;
    std::vector<AttachSetEntry> attachSetEntries;

    const std::string& SkinId() const { return skinId; }
    ui::Sprite* SkinIcon() const { return skinIcon.Get(); }
    PlayableCharacterDef* Character() const { return character.Get(); }

    // The set of the first entry for that skeleton type, loaded; null when the skin has none or
    // its path does not load (the link warns).
    SkeletonAttachSet* RetrieveAttachSet(SkeletonAttachSet::SkeletonType skeletonType) const;

    std::string ToString() const override { return skinId; }
    void Serialize(engine::Fields& f) override;
};

}  // namespace game
