/*
 * Each event holds a single callback, so assigning another replaces the first, and Reset clears
 * both.
 */
#include "game/Events/CameraEvents.h"

namespace game {

void CameraEvents::StartFollow(const CameraFollowData& data) const {
    if (OnStartFollow) OnStartFollow(data);
}

void CameraEvents::StopFollow(const CameraFollowData& data) const {
    if (OnStopFollow) OnStopFollow(data);
}

void CameraEvents::Reset() {
    OnStartFollow = nullptr;
    OnStopFollow = nullptr;
}

}  // namespace game
