/*
 * Shows and hides one test bubble over a skeleton looked up by name in the scene. Start fetches
 * the controller, ShowBubble creates the bubble and keeps its node in bubble_, and HideBubble
 * gives that node back. While a node is held, further calls to ShowBubble do nothing.
 */
#include "game/ThoughtBubbles/ThoughtBubbleTester.h"

#include "game/Utils/SceneSkeletons.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Sprite.h"

namespace game {

void ThoughtBubbleTester::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("bubbleAnchor", bubbleAnchor)("bubbleOffset", bubbleOffset)("flipBubble", flipBubble);
    f("skeletonName", skeletonName)("skeletonBone", skeletonBone)("bubbleType", bubbleType);
    f("spriteIcon", spriteIcon)("spritePicture", spritePicture);
}

void ThoughtBubbleTester::Start() {
    // Throws if no ThoughtBubbleController has registered itself by now.
    bubbleController_ = &ThoughtBubbleController::Instance();
}

void ThoughtBubbleTester::ShowBubble() {
    if (bubble_) return;
    ThoughtBubbleController* controller = bubbleController_.Get();
    if (!controller) return;
    skeleton::SkeletonAnimation* skel = FindSceneSkeleton(skeletonName);
    if (!skel) return;
    ThoughtBubbleController::BubbleParams params;
    switch (bubbleType) {
        case ThoughtBubbleController::BubbleType::Picture:
            params.image = spritePicture;
            break;
        case ThoughtBubbleController::BubbleType::Icon:
            params.image = spriteIcon;
            break;
        default:
            throw engine::ArgumentOutOfRangeException("bubbleType", "Unexpected value.");
    }
    params.type = bubbleType;
    params.flip = flipBubble;
    bubble_ = controller->CreateBubble(params, skel, skeletonBone, bubbleOffset);
}

void ThoughtBubbleTester::HideBubble() {
    if (!bubble_) return;
    if (ThoughtBubbleController* controller = bubbleController_.Get())
        controller->TryDestroyBubble(bubble_, true);
    // Dropped without waiting for the exit animation, so a new bubble can be shown while the old
    // one is still fading. It is dropped even when the controller is gone.
    bubble_.reset();
}

}  // namespace game
