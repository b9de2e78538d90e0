#pragma once
// Raises the shared gameplay events' start-follow for the bound transform while a clip lasts and
// stop-follow when it ends. The game sets no listener on them, so the camera stays where it is.
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/timeline/PlayableBehaviour.h"

namespace game {

class CameraFollowBehaviour;

class CameraFollowMixerBehaviour : public timeline::PlayableBehaviour {
public:
    void ProcessFrame(timeline::Playable& playable, const timeline::FrameData& info,
                      engine::Object* playerData) override;
    void ResetCurrentStateData();

private:
    const CameraFollowBehaviour* _currentFollowData = nullptr;
    int _followDataIndex = -1;
    engine::Ref<engine::Transform> _attachedTransform;
    bool transformLookedUp_ = false;
};

}  // namespace game
