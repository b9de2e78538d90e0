#pragma once
// Stretches its panel over the parent, padded clear of the screen's unsafe edges and, while the
// banner ad shows, of the banner at the bottom. The first padding applies at once; later changes
// (ScreenSafeAreaChangedMessage) move to the new padding over 0.5 s of real time.
#include "game/Core/Messenger/IMessageListener.h"
#include "game/Events/ScreenSafeAreaChangedMessage.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace game {

class FullScreenSafeArea : public engine::Behaviour, public IMessageListener<ScreenSafeAreaChangedMessage> {
public:
    static constexpr const char* TYPE_NAME = "FullScreenSafeArea";
    // Share of the screen height kept free for the banner while it shows.
    static constexpr float BANNER_SAFE_HEIGHT = 0.1f;
    static constexpr float PADDING_TRANSITION_DURATION = 0.5f;

    // Padding in units of the enclosing canvas.
    struct ScreenPadding {
        float top = 0;
        float bottom = 0;
        bool operator==(const ScreenPadding&) const = default;
        // mix is clamped to [0, 1].
        static ScreenPadding Mix(const ScreenPadding& value0, const ScreenPadding& value1, float mix);
    };

    // The padding for a canvas of that height, from the screen's safe area and the banner state.
    static ScreenPadding EvalSafePadding(float canvasHeight);

    // An animated recomputation at the next frame.
    void InvalidateScreenPadding() { isScreenPaddingInvalid_ = true; }
    void ValidateScreenPadding(bool updateInstantly);
    void UpdateTransform();
    ScreenPadding EvalSafePadding();
    engine::Vector2 GetCanvasSize();

    const ScreenPadding& ScreenPaddingTarget() const { return screenPaddingTarget_; }
    const ScreenPadding& ScreenPaddingCurrent() const { return screenPaddingCurrent_; }

    void OnMessage(const ScreenSafeAreaChangedMessage& message) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    ui::RectTransform* CanvasTransform();

    engine::Ref<ui::RectTransform> canvasTransform_;
    bool isScreenPaddingInvalid_ = false;
    bool isTransformDirty_ = true;
    bool subscribed_ = false;
    tween::Tween screenPaddingChangeTween_;
    ScreenPadding screenPaddingTarget_;
    ScreenPadding screenPaddingCurrent_;
};

}  // namespace game
