#pragma once
// The clip asset of the camera-follow track. No clip capabilities.
#include "game/Timeline/CameraFollowBehaviour.h"
#include "platform/timeline/TemplateAsset.h"

namespace game {

class CameraFollowAsset : public timeline::TemplateAsset<CameraFollowBehaviour> {
public:
    static constexpr const char* TYPE_NAME = "CameraFollowAsset";
};

}  // namespace game
