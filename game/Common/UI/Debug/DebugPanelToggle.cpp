/*
 * Turns a click on the button attached to the same object into showing or hiding the referenced
 * playback panel. The panel is asked for its state at each click, so it may also be opened or
 * closed elsewhere.
 */
#include "game/Common/UI/Debug/DebugPanelToggle.h"

#include "game/Common/UI/Debug/PlaybackDebugPanel.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"

namespace game {

void DebugPanelToggle::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("debugPanel", debugPanel);
}

void DebugPanelToggle::Awake() {
    engine::Ref<DebugPanelToggle> self(this);
    if (ui::Button* b = GetComponent<ui::Button>())
        b->onClick.AddListener([self] {
            if (DebugPanelToggle* t = self.Get()) t->Toggle();
        });
}

void DebugPanelToggle::Toggle() {
    PlaybackDebugPanel* panel = debugPanel.Get();
    if (!panel) return;
    if (panel->IsShown())
        panel->Hide();
    else
        panel->Show();
}

}  // namespace game
