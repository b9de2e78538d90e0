/*
 * Joins the camera chain when enabled and leaves it when disabled, remembering the controller it
 * joined so that it leaves that same one.
 */
#include "game/WorldCamera/WorldCameraProxy.h"

#include "platform/engine/Transform.h"

namespace game {

void WorldCameraProxy::OnEnable() {
    // With no live controller at this moment, the object stays out until it is enabled again.
    camController = WorldCameraController::Instance();
    if (WorldCameraController* c = camController.Get()) c->AddCamTransformProcessor(this);
}

void WorldCameraProxy::OnDisable() {
    if (WorldCameraController* c = camController.Get()) c->RemoveCamTransformProcessor(this);
    camController.Reset();
}

void WorldCameraProxy::LateUpdate() {
    const engine::Vector3 s = transform()->localScale();
    if (s.y != s.x || s.z != 1) transform()->SetLocalScale({s.x, s.x, 1});
}

}  // namespace game
