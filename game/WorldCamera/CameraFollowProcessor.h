#pragma once
// Makes the world camera follow what a level's camera-follow clips name: it listens to the
// gameplay camera events and, while a clip lasts, eases the camera onto the followed object, then
// eases it back to its own pose when the clip ends. It sits on the controller's object, after a
// level's camera proxy and before the additive shifts. It eases back only to a base pose that
// does not carry its own offset, so its controller runs with applyTransform set.
#include "game/WorldCamera/WorldCameraController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Fields;
class Transform;
}  // namespace engine

namespace game {

class CameraFollowData;

class CameraFollowProcessor : public engine::Behaviour, public WorldCameraController::ICamTransformProcessor {
  public:
    static constexpr const char* TYPE_NAME = "CameraFollowProcessor";
    static constexpr int ORDER = CamTransformProcessorOrder::PROXY + 1;

    float blendDuration = 0.5f;  // seconds of game time to ease on and off the followed object

    engine::Transform* Followed() const { return followed_.Get(); }
    // 0 at the camera's own pose, 1 on the followed object.
    float FollowWeight() const { return weight_; }

    void StartFollow(const CameraFollowData& data);
    void StopFollow(const CameraFollowData& data);

    int GetOrder() const override { return ORDER; }
    void OnAddedToController(WorldCameraController&) override {}
    void OnRemovedFromController(WorldCameraController&) override {}
    CamTransform ProcessCamTransform(CamTransform camTransform, float camWidth, float camHeight) override;

    void Serialize(engine::Fields& f) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Ref<WorldCameraController> controller_;
    engine::Ref<engine::Transform> followed_;
    engine::Vector2 target_{};
    float weight_ = 0;
    bool following_ = false;
};

}  // namespace game
