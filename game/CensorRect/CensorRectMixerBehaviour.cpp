#include "game/CensorRect/CensorRectMixerBehaviour.h"

namespace game {

CensorRectController::CensorRectNodePtr CensorRectMixerBehaviour::CreateView(
    skeleton::SkeletonComponent& skel, const CensorRectBehavior& data) {
    return CensorRectController::Instance().CreateRect({data.size.x, data.size.y}, &skel, data.anchoredBone,
                                                       data.offset);
}

void CensorRectMixerBehaviour::DestroyView(const CensorRectController::CensorRectNodePtr& node,
                                           bool animate) {
    // The controller may have gone with its scene before the clip ended.
    if (!CensorRectController::HasInstance()) return;
    CensorRectController::Instance().TryDestroyRect(node, animate);
}

}  // namespace game
