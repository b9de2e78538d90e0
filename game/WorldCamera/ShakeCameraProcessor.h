#pragma once
// A trauma-based camera shake: noise offsets that fade with the trauma, then recover to rest and
// leave the chain. A new shake on a controller replaces a running one.
#include "game/WorldCamera/WorldCameraController.h"
#include "platform/engine/Object.h"

namespace game {

class ShakeCameraProcessor : public WorldCameraController::ICamTransformProcessor {
public:
    static constexpr float TRAUMA_MULT = 8;
    static constexpr float TRAUMA_POS_MAG = 0.8f;
    static constexpr float TRAUMA_ROT_MAG = 17;
    static constexpr float TRAUMA_SCALE_MAG = 0.6f;
    static constexpr float TRAUMA_DECAY = 2;
    static constexpr float RECOVER_DURATION = 0.2f;

    explicit ShakeCameraProcessor(float force);

    int GetOrder() const override { return CamTransformProcessorOrder::ADDITIVE; }
    void OnAddedToController(WorldCameraController& cameraController) override;
    void OnRemovedFromController(WorldCameraController&) override {}
    CamTransform ProcessCamTransform(CamTransform camTransform, float camWidth, float camHeight) override;

    float Trauma() const { return trauma; }

private:
    float Noise(int k) const;

    int baseSeed = 0;
    engine::Ref<WorldCameraController> camController;
    float shakeTimeCounter = 0;
    float recoverTimeCounter = 0;
    float lastX = 0;
    float lastY = 0;
    float lastScale = 1;
    float lastRotation = 0;
    float trauma = 0;
};

}  // namespace game
