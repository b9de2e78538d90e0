#pragma once
// A scroll view: the content rectangle moves inside the viewport when dragged, with elastic
// or clamped ends and inertia after release (on real time). The normalised position is 0 at
// the left or bottom and 1 at the right or top; while dragged past an end with elastic
// movement it goes below 0 or above 1.
//
// Bounds are taken in the viewport's units. Content smaller than the viewport counts as
// viewport-sized around the content's pivot.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UiEvent.h"

namespace ui {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    engine::Ref<RectTransform> content;
    engine::Ref<RectTransform> viewport;  // null: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    UiEvent<engine::Vector2> onValueChanged;

    engine::Vector2 normalizedPosition();
    void SetNormalizedPosition(engine::Vector2 v);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float v);

    engine::Vector2 velocity() const { return velocity_; }
    void SetVelocity(engine::Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    RectTransform* viewRect() const;
    // Sizes in the viewport's units.
    engine::Vector2 ViewportSize() const;
    engine::Vector2 ContentSize() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        engine::Vector2 min, max;
        engine::Vector2 size() const { return max - min; }
    };
    bool ComputeBounds(Bounds& view, Bounds& contentB) const;
    // What moving the content by `delta` (viewport units) leaves out of bounds, as the shift back.
    engine::Vector2 CalculateOffset(engine::Vector2 delta) const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float value, int axis);
    // Moves the content by a vector in viewport units.
    void MoveContent(engine::Vector2 delta);
    engine::Vector2 ContentViewPosition() const;  // content pivot in viewport units
    static float RubberDelta(float overStretch, float viewSize);

    bool dragging_ = false;
    int dragPointer_ = 0;
    engine::Vector2 pointerStart_;  // viewport units
    engine::Vector2 contentStart_;  // viewport units
    engine::Vector2 velocity_;      // viewport units per second
    engine::Vector2 prevPosition_;  // viewport units
    bool hasPrev_ = false;
};

const char* ToString(ScrollRect::MovementType m);

}  // namespace ui
