#pragma once
// A hash of everything the text renderer reads from the UI tree: the layers and their order, and
// for every object a walk enters its place, rectangle, groups and masks, and its components with
// their enabled states and the values they show (texts, sprites, fills, colours, toggles,
// sliders, scroll positions, described lines). The renderer writes the screen again only when
// it changed. Fields of the UI are plain members that anything may set, so no setter can count
// the changes; one walk without strings or raycasts costs a small part of writing the screen.
#include <cstdint>

namespace ui {

class UiFingerprint {
public:
    // The loaded UI as it stands; call after the canvases are up to date.
    static uint64_t Of();
};

}  // namespace ui
