#pragma once
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace game {

// What the camera should follow while a camera-follow clip plays.
class CameraFollowData {
public:
    static constexpr float DEFAULT_OFFSET_X = 3.0f;
    static constexpr float DEFAULT_OFFSET_Y = 2.0f;
    static constexpr engine::Vector2 DEFAULT_OFFSET{DEFAULT_OFFSET_X, DEFAULT_OFFSET_Y};

    explicit CameraFollowData(engine::Transform* followed) : followedObject(followed) {}

    engine::Ref<engine::Transform> followedObject;
};

}  // namespace game
