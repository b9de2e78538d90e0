/*
 * Hands a clip's data to the scene's controller: type, image and flip go into the parameters,
 * while bone and offset are passed as separate arguments, which selects the overload that follows
 * a skeleton.
 */
#include "game/ThoughtBubbles/ThoughtBubbleMixerBehaviour.h"

namespace game {

ThoughtBubbleController::BubbleNodePtr ThoughtBubbleMixerBehaviour::CreateView(
    skeleton::SkeletonComponent& skel, const ThoughtBubbleBehaviour& data) {
    ThoughtBubbleController::BubbleParams params;
    params.type = data.bubbleType;
    params.image = data.image;
    params.flip = data.flip;
    // Instance throws when there is no controller, so HasController should be true before this is
    // called.
    return ThoughtBubbleController::Instance().CreateBubble(params, &skel, data.anchoredBone, data.offset);
}

void ThoughtBubbleMixerBehaviour::DestroyView(const ThoughtBubbleController::BubbleNodePtr& node,
                                              bool animate) {
    // The controller may have gone with its scene before the clip ended.
    if (!ThoughtBubbleController::HasInstance()) return;
    ThoughtBubbleController::Instance().TryDestroyBubble(node, animate);
}

}  // namespace game
