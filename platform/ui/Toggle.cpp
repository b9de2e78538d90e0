/*
 * Flips a stored state on clicks while interactable and mirrors it onto the graphic. The state and
 * the graphic are set before listeners run, and setting the same value again raises nothing.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/Fields.h"

namespace ui {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    // Loading sets the state without touching the graphic, so the two are matched here.
    ShowState();
}

void Toggle::Serialize(engine::Fields& f) {
    Selectable::Serialize(f);
    f("isOn", isOn_);
    f("graphic", graphic);
}

}  // namespace ui
