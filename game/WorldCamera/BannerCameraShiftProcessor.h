#pragma once
// Slides the camera aside while the advertising banner shows, so the banner covers no part of the
// reference frame. The shift is a fraction of the visible width and height.
#include "game/Core/Messenger/IMessageListener.h"
#include "game/Events/ScreenSafeAreaChangedMessage.h"
#include "game/WorldCamera/WorldCameraController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

namespace game {

class BannerCameraShiftProcessor : public engine::Behaviour,
                                   public WorldCameraController::ICamTransformProcessor,
                                   public IMessageListener<ScreenSafeAreaChangedMessage> {
public:
    static constexpr const char* TYPE_NAME = "BannerCameraShiftProcessor";

    engine::Vector2 camShift{};

    engine::Vector2 CurrentCamShift() const { return currentCamShift_; }

    int GetOrder() const override { return CamTransformProcessorOrder::ADDITIVE; }
    void OnAddedToController(WorldCameraController&) override { RecalculateCameraShift(); }
    void OnRemovedFromController(WorldCameraController&) override { RecalculateCameraShift(); }
    CamTransform ProcessCamTransform(CamTransform camTransform, float camWidth, float camHeight) override;
    void OnMessage(const ScreenSafeAreaChangedMessage&) override { RecalculateCameraShift(); }

    void RecalculateCameraShift();

    void Serialize(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Vector2 currentCamShift_{};
    tween::Tween camShiftTween_;
    bool subscribed_ = false;
};

}  // namespace game
