#pragma once
// Lets an object of a level template carry the camera: while enabled it takes over the camera
// pose with its own. Its x scale alone may be animated: it is made uniform after every frame.
#include "game/WorldCamera/WorldCameraController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace game {

class WorldCameraProxy : public engine::Behaviour, public WorldCameraController::ICamTransformProcessor {
public:
    static constexpr const char* TYPE_NAME = "WorldCameraProxy";

    int GetOrder() const override { return CamTransformProcessorOrder::PROXY; }
    void OnAddedToController(WorldCameraController&) override {}
    void OnRemovedFromController(WorldCameraController&) override {}
    CamTransform ProcessCamTransform(CamTransform, float, float) override {
        return CamTransform::FromTransform(*transform());
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    engine::Ref<WorldCameraController> camController;
};

}  // namespace game
