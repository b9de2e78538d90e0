#pragma once
// Makes one character skeleton skinnable: a skin's attach set swaps its textured attachments for
// copies drawing the skin's atlas, on the whole body or on its upper or lower part. Each
// skinnable skeleton dresses its own copy of the skeleton data, so a skin never reaches another
// object made from the same data.
#include <memory>
#include <string>

#include "game/CharacterSkins/SkeletonAttachSet.h"
#include "platform/engine/Component.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/skeleton/SkeletonDataAsset.h"

namespace game {

class SkinnableSkeleton : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "SkinnableSkeleton";

    enum class SkinPart { TOP = 0, BOTTOM = 1, BOTH = 2 };

    bool wasInitiallySetup = false;
    SkeletonAttachSet::SkeletonType skeletonType = SkeletonAttachSet::SkeletonType::Zumbleroo;
    bool ignoreSkinChange = false;  // every application is ignored

    void Serialize(engine::Fields& f) override;

    SkeletonAttachSet::SkeletonType SkeletonType() const { return skeletonType; }
    // The set applied last; null before any.
    SkeletonAttachSet* CurrentSkin() const { return currentSkin_.Get(); }
    skeleton::SkeletonComponent* SkelComp() const { return skelComp_.Get(); }

    // At once when the skeleton exists, else on the next frame (dropped while the object is
    // inactive).
    void ApplySkin(SkeletonAttachSet* skeletonAttachSet, SkinPart skinPart);

    static SkeletonAttachSet::SkeletonType TryResolveCharacterType(const std::string& objectName);
    // Whether a texture path is upper body for that skeleton type; other types raise.
    static bool CheckTopPart(SkeletonAttachSet::SkeletonType skelType, const std::string& regionPath);

protected:
    void Awake() override;

private:
    void ApplySkinInternal(SkeletonAttachSet& skeletonAttachSet, SkinPart skinPart);
    // Moves the skeleton onto a copy of its data made for this component alone.
    void EnsureOwnSkeletonData();

    engine::Ref<SkeletonAttachSet> currentSkin_;
    engine::Ref<skeleton::SkeletonComponent> skelComp_;
    std::unique_ptr<skeleton::SkeletonDataAsset> ownData_;
};

std::string ToString(SkinnableSkeleton::SkinPart part);

}  // namespace game
