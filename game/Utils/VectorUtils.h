#pragma once
#include "platform/engine/Math.h"

namespace game {

// Component masks of a three-component vector.
class VectorUtils {
public:
    static constexpr engine::Vector3 GetXZ(engine::Vector3 v) { return {v.x, 0.f, v.z}; }
    static constexpr engine::Vector3 GetXY(engine::Vector3 v) { return {v.x, v.y, 0.f}; }
    static constexpr engine::Vector3 GetYZ(engine::Vector3 v) { return {0.f, v.y, v.z}; }
};

}  // namespace game
