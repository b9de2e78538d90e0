#pragma once
// A checkbox: a click flips isOn and raises onValueChanged with the new value. The graphic
// (the check mark) is enabled exactly while the toggle is on.
#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace ui {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    engine::Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& eventData) override;
    void Serialize(engine::Fields& f) override;

protected:
    void OnEnable() override;

private:
    void ShowState();
    bool isOn_ = true;
};

}  // namespace ui
