#pragma once
// Clips its subtree to its own rectangle: nothing outside it is drawn or receives pointer
// events. Clipping uses the rectangle's screen bounds.
#include "platform/engine/Component.h"
#include "platform/ui/UIBehaviour.h"

namespace ui {

class Mask : public UIBehaviour {
public:
    uint32_t UiKinds() const override { return KIND_MASK; }
    bool showMaskGraphic = true;

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
};

}  // namespace ui
