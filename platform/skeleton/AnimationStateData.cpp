/*
 * Looks up how long the change from one animation to another mixes, keyed by the ordered pair of
 * animation pointers. Calls by name resolve both names through RequireAnimation first, so an
 * unknown one throws before the map is touched. A pair without an entry reads the default at
 * look-up time.
 */
#include "platform/skeleton/AnimationStateData.h"

#include <fmt/format.h>

#include "platform/engine/Errors.h"

namespace skeleton {

AnimationStateData::AnimationStateData(std::shared_ptr<SkeletonData> data) : data_(std::move(data)) {
    if (!data_) throw engine::ArgumentNullException("skeletonData");
}

Animation& AnimationStateData::RequireAnimation(std::string_view name) const {
    Animation* a = data_->FindAnimation(name);
    if (!a) throw engine::ArgumentException(fmt::format("Animation not found: {}", name), "animationName");
    return *a;
}

void AnimationStateData::SetMix(std::string_view fromName, std::string_view toName, float duration) {
    SetMix(&RequireAnimation(fromName), &RequireAnimation(toName), duration);
}

void AnimationStateData::SetMix(const Animation* from, const Animation* to, float duration) {
    if (!from) throw engine::ArgumentNullException("from");
    if (!to) throw engine::ArgumentNullException("to");
    // Order counts: a mix set from A to B leaves B to A on the default. Setting a pair again
    // overwrites it.
    mixes_[{from, to}] = duration;
}

float AnimationStateData::GetMix(const Animation* from, const Animation* to) const {
    auto it = mixes_.find({from, to});
    return it == mixes_.end() ? defaultMix_ : it->second;
}

void AnimationStateData::CopyMixesFrom(const AnimationStateData& other) {
    defaultMix_ = other.defaultMix_;
    for (const auto& [pair, duration] : other.mixes_) {
        // The other data's pointers would never match here, hence the look-up by name. Pairs
        // already set here and not matched are kept.
        const Animation* from = data_->FindAnimation(pair.first->Name());
        const Animation* to = data_->FindAnimation(pair.second->Name());
        if (from && to) mixes_[{from, to}] = duration;
    }
}

}  // namespace skeleton
