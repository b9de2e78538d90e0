/*
 * Runs a skeleton from its asset: waking builds the skeleton and animation state as a pair, and
 * each frame advances the state, applies it to the skeleton and then updates the bones. Listeners
 * may call back in while the state advances, so updating_ marks that stretch and a pair replaced
 * during it moves to the retired pointers.
 */
#include "platform/skeleton/SkeletonComponent.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace skeleton {

void SkeletonComponent::Serialize(engine::Fields& f) {
    engine::Behaviour::Serialize(f);
    f("skeletonDataAsset", skeletonDataAsset);
    f("initialSkinName", initialSkinName);
    f("startingAnimation", startingAnimation);
    f("startingLoop", startingLoop);
    f("timeScale", timeScale);
    f("unscaledTime", unscaledTime);
    f("manualUpdate", manualUpdate);
}

void SkeletonComponent::Awake() {
    Initialize();
}

void SkeletonComponent::Initialize(bool overwrite) {
    if (skeleton_ && !overwrite) return;
    SkeletonDataAsset* asset = skeletonDataAsset.Get();
    if (!asset) {
        if (updating_) {
            retiredState_ = std::move(state_);
            retiredSkeleton_ = std::move(skeleton_);
        }
        skeleton_.reset();
        state_.reset();
        return;
    }
    // The new pair is built in locals, so an unknown skin or animation name throws before the
    // current pair is replaced.
    auto skeleton = std::make_unique<Skeleton>(asset->SkeletonDataShared());
    if (!initialSkinName.empty() && initialSkinName != SkeletonData::DEFAULT_SKIN_NAME)
        skeleton->SetSkin(initialSkinName);
    skeleton->SetSlotsToSetupPose();
    auto state = std::make_unique<AnimationState>(asset->GetAnimationStateData());
    if (!startingAnimation.empty()) state->SetAnimation(0, startingAnimation, startingLoop);
    if (updating_) {
        retiredState_ = std::move(state_);
        retiredSkeleton_ = std::move(skeleton_);
    }
    skeleton_ = std::move(skeleton);
    state_ = std::move(state);
    // A zero step applies the starting pose at once. Inside an update it is skipped, because the
    // outer Update goes on to apply the new pair.
    if (!updating_) Update(0.f);
}

void SkeletonComponent::Update(float deltaTime) {
    // A nested call from a listener returns here without advancing the state twice.
    if (!skeleton_ || updating_) return;
    updating_ = true;
    try {
        state_->Update(deltaTime * timeScale);
    } catch (...) {
        // Left set, the flag would make every later Update return early.
        updating_ = false;
        retiredState_.reset();
        retiredSkeleton_.reset();
        throw;
    }
    updating_ = false;
    retiredState_.reset();
    retiredSkeleton_.reset();
    // A listener may have rebuilt or dropped the skeleton.
    if (!skeleton_) return;
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

void SkeletonComponent::Update() {
    if (manualUpdate || !skeleton_) return;
    Update(unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime());
}

Bone* SkeletonComponent::FindBone(std::string_view name) const {
    return skeleton_ ? skeleton_->FindBone(name) : nullptr;
}

engine::Vector3 SkeletonComponent::BoneWorldPosition(const Bone& bone) const {
    return transform()->TransformPoint(engine::Vector3(bone.WorldX(), bone.WorldY(), 0));
}

}  // namespace skeleton
