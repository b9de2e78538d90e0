#pragma once
#include "game/Events/CameraEvents.h"

namespace game {

// The process-wide holder of gameplay callbacks (one per runtime, made on first use).
class GameplayEvents {
public:
    static GameplayEvents& Instance();

    CameraEvents cameraEvents;

    void Reset();
};

}  // namespace game
