#pragma once
// The root of a drawn UI tree. A canvas with no canvas above it is a screen-space overlay: its
// rectangle covers the screen and its world units are screen pixels (origin bottom-left), scaled
// by the CanvasScaler on the same object. Canvases draw in ascending sortingOrder, then in
// hierarchy order; a nested canvas draws inside its parent unless it sets overrideSorting.
// A disabled canvas hides everything under it.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIBehaviour.h"

namespace ui {

class RectTransform;

class Canvas : public UIBehaviour {
public:
    uint32_t UiKinds() const override { return KIND_CANVAS; }
    int sortingOrder = 0;
    bool overrideSorting = false;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Screen pixels per canvas unit (the root canvas's scale).
    float scaleFactor() const;
    RectTransform* rectTransform() const;
    // Draws as a layer of its own: a root canvas, or a nested one that overrides sorting.
    bool IsLayer() const { return overrideSorting || isRootCanvas(); }

    // The nearest canvas on the object or above it, or null.
    static Canvas* Nearest(const engine::GameObject* go);
    // Brings every canvas up to date now: screen size, scale, safe areas and layouts.
    static void ForceUpdateCanvases();

    // Fits a root canvas to the screen (the UI system calls it every frame).
    void UpdateRootPlacement();
    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1;
};

}  // namespace ui
