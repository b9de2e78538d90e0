#pragma once
// Mix durations between the animations of one skeleton data: a default and per-pair overrides.
// Animation states made from the same skeleton data asset share one of these, so a change is seen
// by all of them.
#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/skeleton/SkeletonData.h"

namespace skeleton {

class AnimationStateData {
public:
    explicit AnimationStateData(std::shared_ptr<SkeletonData> data);

    SkeletonData& GetSkeletonData() const { return *data_; }
    const std::shared_ptr<SkeletonData>& SkeletonDataShared() const { return data_; }

    float DefaultMix() const { return defaultMix_; }
    void SetDefaultMix(float seconds) { defaultMix_ = seconds; }

    // Unknown names raise engine::ArgumentException naming the animation.
    void SetMix(std::string_view fromName, std::string_view toName, float duration);
    void SetMix(const Animation* from, const Animation* to, float duration);
    void ClearMixes() { mixes_.clear(); }
    // The pair's mix, else the default.
    float GetMix(const Animation* from, const Animation* to) const;

    // The default and the pair mixes of another state data, matched to this data's animations by
    // name (pairs whose animations this data lacks are left out).
    void CopyMixesFrom(const AnimationStateData& other);

    // The named animation; unknown names raise engine::ArgumentException naming it.
    Animation& RequireAnimation(std::string_view name) const;

private:
    std::shared_ptr<SkeletonData> data_;
    float defaultMix_ = 0;
    std::map<std::pair<const Animation*, const Animation*>, float> mixes_;
};

}  // namespace skeleton
