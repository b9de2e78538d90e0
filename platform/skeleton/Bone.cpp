/*
 * Turns each bone's local position, rotation and scale into a 2x2 matrix plus a world position. A
 * child reads its parent's world values, so the parent must be updated first. Setting the local
 * pose leaves the world values stale until UpdateWorldTransform runs again.
 */
#include "platform/skeleton/Bone.h"

#include <cmath>

#include "platform/skeleton/Skeleton.h"

namespace skeleton {

using engine::Mathf::Deg2Rad;
using engine::Mathf::Rad2Deg;

Bone::Bone(const BoneData& data, Skeleton& skeleton, Bone* parent)
    : data_(&data), skeleton_(&skeleton), parent_(parent) {
    SetToSetupPose();
}

void Bone::SetToSetupPose() {
    x_ = data_->x;
    y_ = data_->y;
    rotation_ = data_->rotation;
    scaleX_ = data_->scaleX;
    scaleY_ = data_->scaleY;
}

void Bone::UpdateWorldTransform() {
    const float r = rotation_ * Deg2Rad;
    const float cos = std::cos(r), sin = std::sin(r);
    const float la = cos * scaleX_, lb = -sin * scaleY_;
    const float lc = sin * scaleX_, ld = cos * scaleY_;
    if (!parent_) {
        // The skeleton's scale multiplies whole rows, so it acts along the skeleton's axes after
        // the bone's own rotation. Children inherit it through the parent's matrix.
        const float sx = skeleton_->ScaleX(), sy = skeleton_->ScaleY();
        a_ = la * sx;
        b_ = lb * sx;
        c_ = lc * sy;
        d_ = ld * sy;
        worldX_ = x_ * sx + skeleton_->X();
        worldY_ = y_ * sy + skeleton_->Y();
        return;
    }
    const Bone& p = *parent_;
    // With a parent at (10, 0) turned 90 degrees at scale 1, a child at local (5, 0) lands at
    // about (10, 5).
    worldX_ = p.a_ * x_ + p.b_ * y_ + p.worldX_;
    worldY_ = p.c_ * x_ + p.d_ * y_ + p.worldY_;
    a_ = p.a_ * la + p.b_ * lc;
    b_ = p.a_ * lb + p.b_ * ld;
    c_ = p.c_ * la + p.d_ * lc;
    d_ = p.c_ * lb + p.d_ * ld;
}

float Bone::WorldRotationX() const {
    return std::atan2(c_, a_) * Rad2Deg;
}
float Bone::WorldRotationY() const {
    return std::atan2(d_, b_) * Rad2Deg;
}
float Bone::WorldScaleX() const {
    return std::sqrt(a_ * a_ + c_ * c_);
}
float Bone::WorldScaleY() const {
    return std::sqrt(b_ * b_ + d_ * d_);
}

engine::Vector2 Bone::LocalToWorld(engine::Vector2 local) const {
    return {a_ * local.x + b_ * local.y + worldX_, c_ * local.x + d_ * local.y + worldY_};
}

engine::Vector2 Bone::WorldToLocal(engine::Vector2 world) const {
    const float det = a_ * d_ - b_ * c_;
    // A zero scale on either axis flattens the matrix, which then has no inverse to divide by.
    if (det == 0) return {};
    const float x = world.x - worldX_, y = world.y - worldY_;
    return {(x * d_ - y * b_) / det, (y * a_ - x * c_) / det};
}

}  // namespace skeleton
