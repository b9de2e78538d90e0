#pragma once
// Relays animation events to bound callbacks by index.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"

namespace game {

class AnimationEventReceiver : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "AnimationEventReceiver";

    std::vector<std::function<void()>> OnTriggered;

    // An index outside the list does nothing.
    void TriggerAnimationEvent(int index);
};

}  // namespace game
