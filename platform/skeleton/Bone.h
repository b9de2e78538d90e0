#pragma once
// A bone of a skeleton instance: its local pose (set by animations or by code) and its world
// transform, computed from the parent chain by Skeleton::UpdateWorldTransform.
#include <array>
#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/skeleton/BoneData.h"

namespace skeleton {

class Skeleton;

class Bone {
public:
    Bone(const BoneData& data, Skeleton& skeleton, Bone* parent);

    const BoneData& Data() const { return *data_; }
    Skeleton& GetSkeleton() const { return *skeleton_; }
    Bone* Parent() const { return parent_; }

    // Local pose.
    float X() const { return x_; }
    float Y() const { return y_; }
    float Rotation() const { return rotation_; }
    float ScaleX() const { return scaleX_; }
    float ScaleY() const { return scaleY_; }
    void SetX(float v) { x_ = v; }
    void SetY(float v) { y_ = v; }
    void SetPosition(float x, float y) {
        x_ = x;
        y_ = y;
    }
    void SetRotation(float degrees) { rotation_ = degrees; }
    void SetScaleX(float v) { scaleX_ = v; }
    void SetScaleY(float v) { scaleY_ = v; }
    void SetScale(float v) { scaleX_ = scaleY_ = v; }
    void SetToSetupPose();

    // World transform (skeleton space: the skeleton's position and scale applied), valid after the
    // last UpdateWorldTransform. The 2x2 part maps local axes to world axes.
    void UpdateWorldTransform();
    float A() const { return a_; }
    float B() const { return b_; }
    float C() const { return c_; }
    float D() const { return d_; }
    float WorldX() const { return worldX_; }
    float WorldY() const { return worldY_; }
    engine::Vector2 WorldPosition() const { return {worldX_, worldY_}; }
    float WorldRotationX() const;  // degrees of the local x axis in the world
    float WorldRotationY() const;  // degrees of the local y axis in the world
    float WorldScaleX() const;
    float WorldScaleY() const;
    engine::Vector2 LocalToWorld(engine::Vector2 local) const;
    engine::Vector2 WorldToLocal(engine::Vector2 world) const;

private:
    friend class AnimationState;
    // Per-property mixing record of the animation state's last pass (see AnimationState::Apply).
    struct PropertyMix {
        uint32_t pass = 0, track = 0;
        float base = 0;
    };
    enum Property { ROTATION, POS_X, POS_Y, SCALE_X, SCALE_Y, PROPERTY_COUNT };

    const BoneData* data_;
    Skeleton* skeleton_;
    Bone* parent_;
    float x_ = 0, y_ = 0, rotation_ = 0, scaleX_ = 1, scaleY_ = 1;
    float a_ = 1, b_ = 0, c_ = 0, d_ = 1, worldX_ = 0, worldY_ = 0;
    std::array<PropertyMix, PROPERTY_COUNT> mix_{};
};

}  // namespace skeleton
