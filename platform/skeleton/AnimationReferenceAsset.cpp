/*
 * Pairs a skeleton data asset with an animation name and looks the animation up on each call, so
 * no result is cached here.
 */
#include "platform/skeleton/AnimationReferenceAsset.h"

namespace skeleton {

void AnimationReferenceAsset::Serialize(engine::Fields& f) {
    f("skeletonDataAsset", skeletonDataAsset);
    f("animationName", animationName);
}

Animation* AnimationReferenceAsset::GetAnimation() const {
    SkeletonDataAsset* asset = skeletonDataAsset.Get();
    return asset ? asset->GetSkeletonData().FindAnimation(animationName) : nullptr;
}

}  // namespace skeleton
