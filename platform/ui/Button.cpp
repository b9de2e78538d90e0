/*
 * Passes clicks on to onClick, dropping those made while not interactable.
 */
#include "platform/ui/Button.h"

namespace ui {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace ui
