/*
 * Calls the function stored at the given index and passes over an empty entry.
 */
#include "game/Common/UI/AnimationEventReceiver.h"

namespace game {

void AnimationEventReceiver::TriggerAnimationEvent(int index) {
    if (index < 0 || index >= static_cast<int>(OnTriggered.size())) return;
    if (auto& handler = OnTriggered[static_cast<size_t>(index)]) handler();
}

}  // namespace game
