/*
 * Turns clip weights on the camera-follow track into start and stop events for one bound
 * transform. ProcessFrame remembers which input began the follow and ignores the others until that
 * input's weight is back to about 0.
 */
#include "game/Timeline/CameraFollowMixerBehaviour.h"

#include "game/Events/GameplayEvents.h"
#include "game/Timeline/CameraFollowBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/timeline/Playable.h"
#include "platform/timeline/TimelineTypes.h"

namespace game {

void CameraFollowMixerBehaviour::ResetCurrentStateData() {
    _currentFollowData = nullptr;
    _followDataIndex = -1;
}

void CameraFollowMixerBehaviour::ProcessFrame(timeline::Playable& playable, const timeline::FrameData& info,
                                              engine::Object* playerData) {
    if (!info.isPlayMode) return;
    // The binding is resolved once, on the first play-mode frame; a later playerData is not looked
    // at, even if this lookup found nothing.
    if (!transformLookedUp_) {
        transformLookedUp_ = true;
        auto* transform = dynamic_cast<engine::Transform*>(playerData);
        if (!transform)
            if (engine::GameObject* go = timeline::GameObjectOf(playerData)) transform = go->transform();
        _attachedTransform = transform;
    }
    if (playable.GetInputCount() == 0) return;
    const CameraEvents& events = GameplayEvents::Instance().cameraEvents;
    if (_currentFollowData) {
        if (engine::Mathf::Approximately(playable.GetInputWeight(_followDataIndex), 0.f)) {
            ResetCurrentStateData();
            events.StopFollow(CameraFollowData(_attachedTransform.Get()));
        }
        // Returns even in the frame that stopped a follow, so a neighbouring clip that already has
        // weight starts at the next processed frame.
        return;
    }
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        if (playable.GetInputWeight(i) <= 0) continue;
        _currentFollowData = playable.GetInput(i).GetBehaviour<CameraFollowBehaviour>();
        _followDataIndex = i;
        events.StartFollow(CameraFollowData(_attachedTransform.Get()));
        return;
    }
}

}  // namespace game
