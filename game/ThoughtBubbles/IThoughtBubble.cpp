/*
 * Places a bubble over a world point and plays its entrance and exit. The two animations share
 * tweenAppearance: each kills the running one, sets the content group to a fixed starting pose and
 * stores its own sequence, so at most one drives the group at a time. Placement works on the
 * bubble's own transform, the animations on that of the group.
 */
#include "game/ThoughtBubbles/IThoughtBubble.h"

#include "game/Utils/UiWorldPlacement.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

void IThoughtBubble::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("groupContent", groupContent);
}

engine::GameObject* IThoughtBubble::GetRoot() {
    return gameObject();
}

engine::Camera* IThoughtBubble::MainCamera() {
    engine::Camera* camera = mainCamera_.Get();
    if (!camera || !camera->isActiveAndEnabled() ||
        !camera->gameObject()->CompareTag(engine::Camera::MAIN_CAMERA_TAG)) {
        camera = engine::Camera::main();
        mainCamera_ = camera;
    }
    return camera;
}

void IThoughtBubble::SetWorldPosition(engine::Vector3 worldPos) {
    // A scene may hand the main camera over while bubbles are up.
    UiWorldPlacement::PlaceOver(transform(), MainCamera(), worldPos);
}

void IThoughtBubble::AnimateAppear() {
    tweenAppearance.Kill();
    ui::CanvasGroup* group = groupContent.Get();
    if (!group) return;
    engine::Transform* t = group->transform();
    // Starts 256 units low, half as wide, twice as tall and invisible. Move and fade take 0.5 s
    // while the scale settles in 0.25 s, so the shape is finished halfway through.
    t->SetLocalPosition({0, -256, 0});
    t->SetLocalScale({0.5f, 2, 0});
    group->alpha = 0;
    auto seq = tween::NewSequence();
    seq.Insert(0, tween::DOLocalMove(t, {0, 0, 0}, 0.5f).SetEase(tween::Ease::OutExpo))
        .Insert(0, tween::DOFade(group, 1, 0.5f).SetEase(tween::Ease::OutExpo))
        .Insert(0, tween::DOScale(t, engine::Vector3{1, 1, 1}, 0.25f).SetEase(tween::Ease::OutExpo))
        .SetLink(gameObject());
    tweenAppearance = seq;
}

void IThoughtBubble::AnimateDisappear(std::function<void()> completionAction) {
    tweenAppearance.Kill();
    ui::CanvasGroup* group = groupContent.Get();
    if (!group) {
        // With nothing to animate the action still runs, at once, so a caller that removes the
        // bubble in it is not left waiting.
        if (completionAction) completionAction();
        return;
    }
    engine::Transform* t = group->transform();
    // The exit may cut off an unfinished entrance, so it first jumps to the fully shown pose.
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    group->alpha = 1;
    auto seq = tween::NewSequence();
    // The stretch starts at 0.1 s and lasts 0.15 s, so it ends together with the move and the fade
    // at 0.25 s.
    seq.Insert(0, tween::DOLocalMove(t, {0, 128, 0}, 0.25f).SetEase(tween::Ease::InQuad))
        .Insert(0, tween::DOFade(group, 0, 0.25f).SetEase(tween::Ease::InQuad))
        .Insert(0.1f, tween::DOScale(t, engine::Vector3{0.75f, 1.25f, 0}, 0.15f).SetEase(tween::Ease::InQuad))
        .SetLink(gameObject());
    if (completionAction) seq.OnComplete(std::move(completionAction));
    tweenAppearance = seq;
}

void IThoughtBubble::SetFlippedX(engine::Transform* t, bool flipped) {
    if (!t) return;
    engine::Vector3 s = t->localScale();
    // Writes exactly -1 or 1 instead of negating the old value, so repeating a call with the same
    // flag changes nothing.
    s.x = flipped ? -1.f : 1.f;
    t->SetLocalScale(s);
}

void IThoughtBubble::OnDestroy() {
    tweenAppearance.Kill();
}

}  // namespace game
