/*
 * Flips the linked debug panel on each click, asking the panel itself whether it is shown, so the
 * toggle keeps no state.
 */
#include "game/Scenes/FailRecap/DebugDirectorPanelToggle.h"

#include "platform/engine/Fields.h"

namespace game {

void DebugDirectorPanelToggle::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("debugPanel", debugPanel);
}

void DebugDirectorPanelToggle::OnPointerClick(ui::PointerEventData&) {
    if (!debugPanel) return;
    if (debugPanel->IsShown())
        debugPanel->Hide();
    else
        debugPanel->Show();
}

}  // namespace game
