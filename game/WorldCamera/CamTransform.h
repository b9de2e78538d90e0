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
    // Its world position's x and y, its local angle about z, its local scale's x.
    static CamTransform FromTransform(const engine::Transform& transform);
};

struct CamTransformProcessorOrder {
    static constexpr int DEFAULT = 0;
    static constexpr int PROXY = 5;
    static constexpr int ADDITIVE = 1000;
};

}  // namespace game
