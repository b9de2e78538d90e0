#pragma once
// A named animation of a skeleton data asset, so that content can list animations to pick from:
// {"type": "animationReference", "skeletonDataAsset": {"$asset": ...}, "animationName": "..."}.
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/Fields.h"
#include "platform/skeleton/SkeletonDataAsset.h"

namespace skeleton {

class AnimationReferenceAsset : public engine::DataAsset {
public:
    static constexpr const char* KIND = "animationReference";

    engine::Ref<SkeletonDataAsset> skeletonDataAsset;
    std::string animationName;

    void Serialize(engine::Fields& f) override;
    // The animation; null when the data asset is gone or has no animation of that name.
    Animation* GetAnimation() const;
};

}  // namespace skeleton
