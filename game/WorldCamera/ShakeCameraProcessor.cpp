/*
 * Adds noise-driven offsets to the position, rotation and scale of the camera pose. While trauma
 * is left, each pass computes the offsets anew and lowers the trauma; after that the last offsets
 * shrink to zero and the processor asks its controller to remove it. The offsets and both time
 * counters live between passes.
 */
#include "game/WorldCamera/ShakeCameraProcessor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/Utils/RandomUtils.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"

namespace game {

ShakeCameraProcessor::ShakeCameraProcessor(float force)
    : baseSeed(RandomUtils::Range(RandomUtils::random(), 0, 1000)), trauma(std::clamp(force, 0.f, 1.f)) {}

void ShakeCameraProcessor::OnAddedToController(WorldCameraController& cameraController) {
    camController = &cameraController;
    // The other shakes are collected first because a removal outside a pass erases from the very
    // vector that is being walked.
    std::vector<WorldCameraController::ICamTransformProcessor*> others;
    for (auto* p : cameraController.TransformProcessors())
        if (p != this && dynamic_cast<ShakeCameraProcessor*>(p)) others.push_back(p);
    for (auto* p : others) cameraController.RemoveCamTransformProcessor(p);
}

float ShakeCameraProcessor::Noise(int k) const {
    return 2.f * (engine::Mathf::PerlinNoise(static_cast<float>(baseSeed + k), shakeTimeCounter) - 0.5f);
}

CamTransform ShakeCameraProcessor::ProcessCamTransform(CamTransform camTransform, float, float) {
    const float dt = engine::Time::deltaTime();
    if (recoverTimeCounter > RECOVER_DURATION) {
        if (WorldCameraController* c = camController.Get()) c->RemoveCamTransformProcessor(this);
        return camTransform;
    }
    if (trauma > 0) {
        // Noise time runs faster under strong trauma: 8 units a second at 1, about 6.5 at 0.5.
        shakeTimeCounter += dt * std::pow(trauma, 0.3f) * TRAUMA_MULT;
        lastX = trauma * Noise(0) * TRAUMA_POS_MAG;
        lastY = trauma * Noise(1) * TRAUMA_POS_MAG;
        lastRotation = trauma * Noise(2) * TRAUMA_ROT_MAG * TRAUMA_POS_MAG;
        lastScale = trauma * Noise(3) * TRAUMA_SCALE_MAG * TRAUMA_POS_MAG;
        // The constant 0.3 keeps the decay from stalling: the rate is 2.6 a second at trauma 1 and
        // still 0.6 near zero. With a purely proportional decay the trauma would only approach
        // zero, and the recovery would not begin.
        trauma -= dt * TRAUMA_DECAY * (trauma + 0.3f);
    } else {
        recoverTimeCounter += dt;
        const float t = std::min(recoverTimeCounter / RECOVER_DURATION, 1.f);
        // Each pass takes away the share t of what is left. Once the counter reaches 0.2 seconds t
        // is 1, so the offsets are zero before the processor leaves.
        lastX -= lastX * t;
        lastY -= lastY * t;
        lastRotation -= lastRotation * t;
        lastScale -= lastScale * t;
    }
    camTransform.x += lastX;
    camTransform.y += lastY;
    camTransform.rotation += lastRotation;
    camTransform.scale += lastScale;
    return camTransform;
}

}  // namespace game
