#pragma once
// Base of the controls a player presses: the interactable switch (together with the canvas
// groups above), the pressed state while a pointer that went down on it is held, and an
// optional target graphic (the part that looks pressed or disabled).
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/UIBehaviour.h"

namespace ui {

class RectTransform;

class Selectable : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    engine::Ref<Graphic> targetGraphic;

    // Its own switch, the canvas groups above, and enabled on an active object.
    bool IsInteractable() const;
    // A pointer that went down on it is held (and it is interactable).
    bool IsPressed() const { return pressCount_ > 0 && IsInteractable(); }
    RectTransform* rectTransform() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    int pressCount_ = 0;
};

}  // namespace ui
