/*
 * Turns the chosen shake state into an animator trigger, and adds the anchor's local offset and
 * turn to the camera transform passed in. The setters fire a trigger only when the stored state
 * changes.
 */
#include "game/Scenes/DanceGame/DanceShakeCameraModifier.h"

#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"

namespace game {

void DanceShakeCameraModifier::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("cameraPositionAnchor", cameraPositionAnchor)("animator", animator);
}

void DanceShakeCameraModifier::OnDestroy() {
    // The controller may already be gone at teardown; otherwise it must drop this processor before
    // the object dies.
    if (auto* controller = WorldCameraController::Instance()) controller->RemoveCamTransformProcessor(this);
}

void DanceShakeCameraModifier::SetShakeEnabled(bool value) {
    if (value == shakeEnabled_) return;
    shakeEnabled_ = value;
    UpdateAnimState();
}

void DanceShakeCameraModifier::SetIntensity(ShakeIntensity value) {
    // Enable the shake before choosing an intensity: with Idle stored and the shake off, a request
    // for Mayhem is dropped, and enabling then fires ShakeIdle.
    if (!shakeEnabled_ || value == shakeIntensity_) return;
    shakeIntensity_ = value;
    UpdateAnimState();
}

std::string DanceShakeCameraModifier::TriggerOf(bool enabled, ShakeIntensity intensity) {
    if (!enabled) return "None";
    switch (intensity) {
        case ShakeIntensity::Idle:
            return "ShakeIdle";
        case ShakeIntensity::Regular:
            return "ShakeRegular";
        case ShakeIntensity::Intensive:
            return "ShakeIntensive";
        case ShakeIntensity::Mayhem:
            return "ShakeMayhem";
    }
    // Reached only by a value cast from outside the enum.
    throw engine::ArgumentOutOfRangeException("shakeIntensity");
}

void DanceShakeCameraModifier::UpdateAnimState() {
    const std::string trigger = TriggerOf(shakeEnabled_, shakeIntensity_);
    if (animator) animator->SetTrigger(trigger);
}

CamTransform DanceShakeCameraModifier::ProcessCamTransform(CamTransform t, float, float) {
    if (!cameraPositionAnchor) return t;
    const engine::Vector3 p = cameraPositionAnchor->localPosition();
    t.x += p.x;
    t.y += p.y;
    t.rotation += cameraPositionAnchor->localRotationZ();
    return t;
}

}  // namespace game
