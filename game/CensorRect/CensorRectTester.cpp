/*
 * Shows one trial bar at a time, remembering its node so that it can be removed again. Start must
 * run before ShowRect has any effect, and it throws if no controller has registered.
 */
#include "game/CensorRect/CensorRectTester.h"

#include "game/Utils/SceneSkeletons.h"
#include "platform/engine/Fields.h"

namespace game {

void CensorRectTester::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("rectOffset", rectOffset)("rectSize", rectSize)("skeletonName", skeletonName)("skeletonBone",
                                                                                    skeletonBone);
}

void CensorRectTester::Start() {
    controller_ = &CensorRectController::Instance();
}

void CensorRectTester::ShowRect() {
    // Goes first, so the old bar is gone even if the skeleton is not found.
    HideRect();
    CensorRectController* controller = controller_.Get();
    if (!controller) return;
    skeleton::SkeletonAnimation* skel = FindSceneSkeleton(skeletonName);
    if (!skel) return;
    rect_ = controller->CreateRect({rectSize.x, rectSize.y}, skel, skeletonBone, rectOffset);
}

void CensorRectTester::HideRect() {
    if (!rect_) return;
    if (CensorRectController* controller = controller_.Get()) controller->TryDestroyRect(rect_, true);
    // Dropped even when the controller no longer exists, so no stale node remains.
    rect_.reset();
}

}  // namespace game
