#pragma once
// Shows one thought bubble per clip of its track over the bound skeleton while the clip lasts.
#include "game/ThoughtBubbles/ThoughtBubbleBehaviour.h"
#include "game/ThoughtBubbles/ThoughtBubbleController.h"
#include "game/Timeline/ClipSpawnMixer.h"

namespace game {

class ThoughtBubbleMixerBehaviour : public ClipSpawnMixer<ThoughtBubbleMixerBehaviour, ThoughtBubbleBehaviour,
                                                          ThoughtBubbleController::BubbleNode> {
public:
    static constexpr const char* DESTROYED_ERROR =
        "The ThoughtBubbleMixerBehaviour was destroyed, but the coroutine wasn't canceled.";

    ThoughtBubbleController::BubbleNodePtr CreateView(skeleton::SkeletonComponent& skel,
                                                      const ThoughtBubbleBehaviour& data);
    void DestroyView(const ThoughtBubbleController::BubbleNodePtr& node, bool animate);
    bool HasController() { return ThoughtBubbleController::HasInstance(); }
};

}  // namespace game
