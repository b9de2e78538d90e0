#pragma once
// Shows one censor rectangle per clip of its track over the bound skeleton while the clip lasts.
#include "game/CensorRect/CensorRectBehavior.h"
#include "game/CensorRect/CensorRectController.h"
#include "game/Timeline/ClipSpawnMixer.h"

namespace game {

class CensorRectMixerBehaviour : public ClipSpawnMixer<CensorRectMixerBehaviour, CensorRectBehavior,
                                                       CensorRectController::CensorRectNode> {
public:
    static constexpr const char* DESTROYED_ERROR =
        "The CensorRectMixerBehaviour was destroyed, but the coroutine wasn't canceled.";

    CensorRectController::CensorRectNodePtr CreateView(skeleton::SkeletonComponent& skel,
                                                       const CensorRectBehavior& data);
    void DestroyView(const CensorRectController::CensorRectNodePtr& node, bool animate);
    bool HasController() { return CensorRectController::HasInstance(); }
};

}  // namespace game
