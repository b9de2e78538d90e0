#pragma once
// A button that shows the playback debug panel when it is hidden and hides it when shown.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Fields;
}

namespace game {

class PlaybackDebugPanel;

class DebugPanelToggle : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "DebugPanelToggle";

    engine::Ref<PlaybackDebugPanel> debugPanel;

    void Toggle();
    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
};

}  // namespace game
