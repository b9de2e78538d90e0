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

    // Decides again whether the UI system polls this graphic's layout inputs: only while enabled
    // and while a layout reads its size (its parent's group, or a fitter on its object). `leaving`
    // is a group or fitter on its way out, which no longer counts.
    void RefreshLayoutWatch(const UIBehaviour* leaving = nullptr);
    // Asks every graphic on the object to decide again.
    static void RefreshLayoutWatches(engine::GameObject* go, const UIBehaviour* leaving = nullptr);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool layoutWatched_ = false;
};

}  // namespace ui
