#pragma once
// Overrides the sizes a layout group or a content size fitter reads from an element. A
// negative value leaves that size to the element's own content.
#include "platform/engine/Component.h"
#include "platform/ui/UIBehaviour.h"

namespace ui {

class LayoutElement : public UIBehaviour {
public:
    uint32_t UiKinds() const override { return KIND_LAYOUT_ELEMENT; }
    bool ignoreLayout = false;  // the element keeps its own placement inside a layout group
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    void Serialize(engine::Fields& f) override;
    bool PollLayoutChange() override;

protected:
    void OnEnable() override { WatchLayout(true); }
    void OnDisable() override { WatchLayout(false); }
};

}  // namespace ui
