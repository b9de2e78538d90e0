#pragma once
// Maps the texture paths of one character skeleton's own attachments onto the regions of a
// skin's atlas.
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Object.h"
#include "platform/skeleton/AtlasAsset.h"

namespace game {

class SkeletonAttachSet : public engine::DataAsset {
public:
    static constexpr const char* TYPE_NAME = "SkeletonAttachSet";

    // The second character has a front and a back skeleton, each with its own sets.
    enum class SkeletonType { Zumbleroo = 0, GlimmerjayFront = 1000, GlimmerjayBack = 1001 };

    struct AttachEntry {
        std::string regionName;                 // a region of `atlas`
        std::vector<std::string> texturePaths;  // the skeleton's own paths that region replaces
        void Serialize(engine::Fields& f);
    };

    SkeletonType skeletonType = SkeletonType::Zumbleroo;
    // Holds the skin's regions.
    engine::Ref<skeleton::AtlasAsset> atlas;
    std::vector<AttachEntry> attachList;

    void Serialize(engine::Fields& f) override;
};

std::string ToString(SkeletonAttachSet::SkeletonType type);

}  // namespace game
