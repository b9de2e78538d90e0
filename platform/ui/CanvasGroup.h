#pragma once
// Alpha, interactivity and raycast blocking for a whole subtree. Groups multiply their alpha
// and AND their flags down the hierarchy, up to a group that ignores its parents.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIBehaviour.h"

namespace ui {

class CanvasGroup : public UIBehaviour {
public:
    uint32_t UiKinds() const override { return KIND_CANVAS_GROUP; }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the enabled groups on the object and above it allow.
    static float EffectiveAlpha(const engine::GameObject* go);
    static bool AllowsInteraction(const engine::GameObject* go);
    static bool AllowsRaycasts(const engine::GameObject* go);

    void Serialize(engine::Fields& f) override;
};

}  // namespace ui
