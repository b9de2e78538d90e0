/*
 * Removes itself outside the editor and derives three frame sizes from the minimum width and
 * height of the controller.
 */
#include "game/WorldCamera/WorldCameraSafeArea.h"

#include "game/WorldCamera/WorldCameraController.h"
#include "platform/engine/Device.h"
#include "platform/engine/Objects.h"

namespace game {

void WorldCameraSafeArea::Awake() {
    if (!engine::Application::isEditor()) engine::Destroy(this);
}

std::array<WorldCameraSafeArea::Outline, 3> WorldCameraSafeArea::Outlines(
    const WorldCameraController& controller) {
    const float w = controller.MinWidth(), h = controller.MinHeight();
    const float r = w / h;
    // For 10.8 by 19.2, r is 0.5625: the widest frame becomes 14.4 by 19.2 and the tallest 10.8 by
    // 25.2.
    return {Outline{{w, h}, {1, 0.92f, 0.016f, 1}},
            Outline{{ASPECT_RATIO_WIDEST / r * w, h}, {1, 0.5f, 0, 1}},
            Outline{{w, r / ASPECT_RATIO_TALLEST * h}, {0, 0, 1, 1}}};
}

}  // namespace game
