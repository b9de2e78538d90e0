#pragma once
// Sizes its own rectangle to its content: the min or preferred size of the layout group, text
// or image on the same object (LayoutUtility). A scroll view's content usually has one with a
// vertical layout group.
#include "platform/engine/Component.h"
#include "platform/ui/UIBehaviour.h"

namespace ui {

class ContentSizeFitter : public UIBehaviour {
public:
    uint32_t UiKinds() const override { return KIND_FITTER; }
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Apply();
    void Serialize(engine::Fields& f) override;
    bool PollLayoutChange() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

const char* ToString(ContentSizeFitter::FitMode m);

}  // namespace ui
