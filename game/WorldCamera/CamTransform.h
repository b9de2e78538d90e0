#pragma once
// A camera pose: position, rotation about the view axis in degrees, and a multiplier of the
// camera's visible size (1 is the reference size).
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace game {

struct CamTransform {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scale = 1;

    engine::Vector2 Position() const { return {x, y}; }
    // Radians about z.
    float RotationRadians() const { return rotation * 0.017453292f; }
    engine::Affine2D EvalTransformMatrix(float z) const {
        return engine::Affine2D::TRS({x, y, z}, rotation, {scale, scale, 1});
    }
    // A scene transform read as a pose: world x and y, local angle about z, local x scale.
    static CamTransform FromTransform(const engine::Transform& transform);
};

struct CamTransformProcessorOrder {
    static constexpr int DEFAULT = 0;
    static constexpr int PROXY = 5;
    static constexpr int ADDITIVE = 1000;
};

}  // namespace game
