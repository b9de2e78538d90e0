#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider. The fill
// rectangle stretches from the start to the value and the handle sits at the value (both by
// their anchors). Whole numbers round halves to even.
#include "platform/engine/Object.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace ui {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    engine::Ref<RectTransform> fillRect;
    engine::Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamps (and rounds with wholeNumbers); raises onValueChanged when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void Serialize(engine::Fields& f) override;

protected:
    void OnEnable() override;

private:
    float ClampValue(float v) const;
    void UpdateVisuals();
    void SetFromPointer(engine::Vector2 screenPoint);
    bool Reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }
    int AxisIndex() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    }

    float value_ = 0;
};

const char* ToString(Slider::Direction d);

}  // namespace ui
