#pragma once
// A click area that shows the fail recap's developer panel, or hides it when shown.
#include "game/Scenes/FailRecap/FailRecapDebugDirectorPanel.h"
#include "platform/ui/IPointerClickHandler.h"

namespace game {

class DebugDirectorPanelToggle : public engine::Behaviour, public ui::IPointerClickHandler {
public:
    static constexpr const char* TYPE_NAME = "DebugDirectorPanelToggle";

    engine::Ref<FailRecapDebugDirectorPanel> debugPanel;

    void OnPointerClick(ui::PointerEventData& eventData) override;
    void Serialize(engine::Fields& f) override;
};

}  // namespace game
