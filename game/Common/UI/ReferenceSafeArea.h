#pragma once
// Keeps its panel at the canvas scaler's reference size, centred between the safe paddings (the
// screen's unsafe edges and the banner), and shortens it when the space between them is too small.
// Changes apply at once.
#include "game/Common/UI/FullScreenSafeArea.h"
#include "game/Core/Messenger/IMessageListener.h"
#include "game/Events/ScreenSafeAreaChangedMessage.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace game {

class ReferenceSafeArea : public engine::Behaviour, public IMessageListener<ScreenSafeAreaChangedMessage> {
public:
    static constexpr const char* TYPE_NAME = "ReferenceSafeArea";
    static constexpr float BANNER_SAFE_HEIGHT = FullScreenSafeArea::BANNER_SAFE_HEIGHT;

    void InvalidateTransform() { isTransformInvalid_ = true; }
    void ValidateTransform();
    FullScreenSafeArea::ScreenPadding EvalSafePadding();
    engine::Vector2 GetCanvasSize();
    engine::Vector2 TargetSize() const { return targetSize_; }

    void OnMessage(const ScreenSafeAreaChangedMessage& message) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    ui::RectTransform* CanvasTransform();

    engine::Vector2 targetSize_;
    engine::Ref<ui::RectTransform> canvasTransform_;
    bool isTransformInvalid_ = false;
    bool subscribed_ = false;
};

}  // namespace game
