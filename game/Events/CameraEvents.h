#pragma once
#include <functional>

#include "game/Events/CameraFollowData.h"

namespace game {

// The camera-follow callbacks; each is optional and raising an unset one does nothing.
class CameraEvents {
public:
    std::function<void(const CameraFollowData&)> OnStartFollow;
    std::function<void(const CameraFollowData&)> OnStopFollow;

    void StartFollow(const CameraFollowData& data) const;
    void StopFollow(const CameraFollowData& data) const;
    void Reset();
};

}  // namespace game
