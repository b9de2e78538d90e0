#pragma once
// An editor aid beside the world camera: outlines the reference frame and the widest and tallest
// screens the game supports. It has no place in the game and removes itself there.
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace game {

class WorldCameraController;

class WorldCameraSafeArea : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "WorldCameraSafeArea";
    static constexpr float ASPECT_RATIO_WIDEST = 0.75f;
    static constexpr float ASPECT_RATIO_TALLEST = 9.f / 21.f;

    struct Outline {
        engine::Vector2 size;
        engine::Color color;
    };

    // The reference frame (yellow), the widest frame (orange) and the tallest frame (blue),
    // each centred on the camera.
    static std::array<Outline, 3> Outlines(const WorldCameraController& controller);

protected:
    void Awake() override;
};

}  // namespace game
