#pragma once
// Something drawn on a canvas: a colour, and whether it is a raycast target (whether pointer
// events can land on it). Hit tests use its rectangle.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/UIBehaviour.h"

namespace ui {

class Canvas;
class RectTransform;

class Graphic : public UIBehaviour {
  public:
    uint32_t UiKinds() const override { return KIND_GRAPHIC; }
    engine::Color color = engine::Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // Whether a screen point falls inside the rectangle.
    bool ContainsScreenPoint(engine::Vector2 screenPoint) const;

    void Serialize(engine::Fields& f) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ui
