#pragma once
// Skeleton data as an engine asset: content/Resources/<path>.json with "type": "skeleton", laid
// out as SkeletonJson reads it, plus an optional "atlas": {"$asset": "Resources/<atlas path>"}
// whose regions the textured attachments take. The asset also holds the mix settings
// ("defaultMix", "mixes"), shared by every animation state made from it.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/Object.h"
#include "platform/skeleton/AnimationStateData.h"
#include "platform/skeleton/AtlasAsset.h"
#include "platform/skeleton/SkeletonData.h"

namespace skeleton {

class SkeletonDataAsset : public engine::Asset {
public:
    static constexpr const char* KIND = "skeleton";

    // An asset over data made in code (tests, generated content).
    explicit SkeletonDataAsset(std::shared_ptr<SkeletonData> data, engine::Ref<AtlasAsset> atlas = nullptr);
    // A malformed document, or an atlas that does not load, raises engine::ContentException
    // naming `file`.
    static std::unique_ptr<SkeletonDataAsset> FromJson(const nlohmann::json& doc, const std::string& file);

    // An asset over a copy of this data (SkeletonData::Clone) with the same atlas and mixes, for a
    // skeleton whose skins must not reach the other skeletons of this asset.
    std::unique_ptr<SkeletonDataAsset> CloneWithOwnData() const;

    SkeletonData& GetSkeletonData() const { return *data_; }
    const std::shared_ptr<SkeletonData>& SkeletonDataShared() const { return data_; }
    const std::shared_ptr<AnimationStateData>& GetAnimationStateData() const { return stateData_; }
    // The atlas named by the document, or null.
    AtlasAsset* GetAtlasAsset() const { return atlas_.Get(); }

private:
    std::shared_ptr<SkeletonData> data_;
    std::shared_ptr<AnimationStateData> stateData_;
    engine::Ref<AtlasAsset> atlas_;
};

}  // namespace skeleton
