#pragma once
// Base of the skeleton components: a skeleton and its animation state made from a skeleton data
// asset when the object wakes, advanced and applied once a frame in Update, on game time, on real
// time, or only when the owner calls Update(dt).
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonDataAsset.h"

namespace skeleton {

class SkeletonComponent : public engine::Behaviour {
public:
    engine::Ref<SkeletonDataAsset> skeletonDataAsset;
    std::string initialSkinName;    // empty or "default": no skin
    std::string startingAnimation;  // played on track 0 when the skeleton is made; empty: none
    bool startingLoop = false;
    float timeScale = 1;        // multiplies the frame time fed to the animation state
    bool unscaledTime = false;  // advance on real time (runs while the game is paused)
    bool manualUpdate = false;  // no per-frame advance; the owner calls Update(dt)

    void Serialize(engine::Fields& f) override;

    // Made when the object first wakes (or by Initialize); null before, and without a data asset.
    Skeleton* GetSkeleton() const { return skeleton_.get(); }
    AnimationState* GetAnimationState() const { return state_.get(); }
    bool IsValid() const { return skeleton_ != nullptr; }

    // (Re)builds the skeleton and the animation state from the asset: initial skin, setup pose,
    // starting animation applied at time 0. Without `overwrite` an existing skeleton is kept.
    // Listeners of a replaced animation state are lost with it. Unknown skin or animation names
    // raise engine::ArgumentException.
    void Initialize(bool overwrite = false);
    // Advances the animation state by deltaTime (times timeScale), applies it and updates the
    // bones' world transforms.
    void Update(float deltaTime);

    // Null without a skeleton or a bone of that name.
    Bone* FindBone(std::string_view name) const;
    // A bone's position in the scene: its skeleton position through this object's transform.
    engine::Vector3 BoneWorldPosition(const Bone& bone) const;

protected:
    void Awake() override;
    void Update() override;

private:
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    // A state replaced by a listener during its own update lives until that update returns.
    std::unique_ptr<AnimationState> retiredState_;
    std::unique_ptr<Skeleton> retiredSkeleton_;
    bool updating_ = false;
};

}  // namespace skeleton
