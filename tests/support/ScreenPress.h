#pragma once
// Pressing what a player sees: the first reachable, interactable element of the text front end's
// screen that a predicate picks, tapped at the point the screen gives for it.
#include <functional>

#include "platform/ui/UiTextRenderer.h"
#include "tests/support/World.h"

namespace test {

inline bool PressOnScreen(World& world, ui::UiTextRenderer& renderer,
                          const std::function<bool(const ui::UiTextRenderer::Tappable&)>& pick) {
    renderer.Render();
    for (const auto& t : renderer.Tappables())
        if (t.reachable && t.interactable && pick(t)) {
            world.Tap(t.point);
            world.Step();
            return true;
        }
    return false;
}

}  // namespace test
