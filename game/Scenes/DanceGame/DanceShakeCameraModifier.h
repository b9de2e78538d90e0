#pragma once
// The dance scene's camera shake: the duel picks an intensity, the shake animations move an anchor
// and the camera follows the anchor's offset and turn.
#include <string>

#include "game/WorldCamera/WorldCameraController.h"
#include "platform/animator/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace game {

class DanceShakeCameraModifier : public engine::Behaviour,
                                 public WorldCameraController::ICamTransformProcessor {
public:
    static constexpr const char* TYPE_NAME = "DanceShakeCameraModifier";

    enum class ShakeIntensity { Idle = 0, Regular = 1, Intensive = 2, Mayhem = 3 };

    engine::Ref<engine::Transform> cameraPositionAnchor;
    engine::Ref<animator::Animator> animator;

    void SetShakeEnabled(bool value);
    // Ignored while the shake is off: the stored intensity stays.
    void SetIntensity(ShakeIntensity value);
    bool IsShakeEnabled() const { return shakeEnabled_; }
    ShakeIntensity Intensity() const { return shakeIntensity_; }
    // The trigger the current state fires.
    static std::string TriggerOf(bool enabled, ShakeIntensity intensity);

    int GetOrder() const override { return CamTransformProcessorOrder::ADDITIVE; }
    void OnAddedToController(WorldCameraController&) override {}
    void OnRemovedFromController(WorldCameraController&) override {}
    CamTransform ProcessCamTransform(CamTransform camTransform, float camWidth, float camHeight) override;

    void Serialize(engine::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    void UpdateAnimState();

    ShakeIntensity shakeIntensity_ = ShakeIntensity::Idle;
    bool shakeEnabled_ = false;
};

}  // namespace game
