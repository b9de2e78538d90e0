/*
 * Counts pointer presses in a shared counter and derives the pressed state from it on demand
 * together with interactability, so losing interactability hides a held press without touching the
 * count.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/Fields.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace ui {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

RectTransform* Selectable::rectTransform() const {
    return RectTransform::Of(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    ++pressCount_;
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Stays at zero when a release follows OnDisable's reset; at -1 the next press would only
    // reach 0 and not show as pressed.
    if (pressCount_ > 0) --pressCount_;
}

void Selectable::Serialize(engine::Fields& f) {
    engine::Behaviour::Serialize(f);
    f("interactable", interactable);
    f("targetGraphic", targetGraphic);
}

void Selectable::Awake() {
    RectTransform::Ensure(gameObject());
}

void Selectable::OnDisable() {
    pressCount_ = 0;
}

}  // namespace ui
