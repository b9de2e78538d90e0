#pragma once
// The clip asset of the skeleton skin track. No clip capabilities.
#include "game/Timeline/SkeletonSkinBehavior.h"
#include "platform/timeline/TemplateAsset.h"

namespace game {

class SkeletonSkinAsset : public timeline::TemplateAsset<SkeletonSkinBehavior> {
public:
    static constexpr const char* TYPE_NAME = "SkeletonSkinAsset";
};

}  // namespace game
