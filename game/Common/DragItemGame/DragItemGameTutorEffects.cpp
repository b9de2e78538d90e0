/*
 * Builds a temporary root object at the item's position, puts a drag proxy and a hand under it,
 * and moves the root to the target in an endless tween sequence. The sequence is linked to the
 * root, so destroying that one object in TryHideTutor ends the whole animation. ShowDragItemTutor
 * starts with that cleanup, and currentTutor_ and loopDuration_ describe whichever animation is
 * running.
 */
#include "game/Common/DragItemGame/DragItemGameTutorEffects.h"

#include "game/Common/DragItemGame/DiscardDragTarget.h"
#include "game/Common/DragItemGame/DragItemGameUtils.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace game {

void DragItemGameTutorEffects::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("tutorHandPrefab", tutorHandPrefab);
}

void DragItemGameTutorEffects::TryHideTutor() {
    if (engine::GameObject* t = currentTutor_.Get()) {
        // Off screen at once; the tweens die with it.
        t->SetActive(false);
        engine::Destroy(t);
    }
    currentTutor_.Reset();
    loopDuration_ = 0;
}

void DragItemGameTutorEffects::ShowDragItemTutor(DraggableItem* dragItemOrig, engine::Vector3 dragTarget,
                                                 IDragTarget* target) {
    // Runs before the null check, so a call without an item still removes the running animation.
    TryHideTutor();
    if (!dragItemOrig) return;
    ui::RectTransform* root = ui::RectTransform::CreateObject("TutorRoot", transform());
    root->SetLocalScale({1, 1, 1});
    root->SetPosition(dragItemOrig->transform()->position());
    currentTutor_ = root->gameObject();

    VisualDraggingItem* proxy = dragItemOrig->CreateDragProxy(root);
    engine::Transform* proxyT = proxy ? proxy->transform() : nullptr;
    // Remembered before the sequence touches the scale, because the loop overwrites it and the
    // pulse has to return to this value.
    const engine::Vector3 proxyScale = proxyT ? proxyT->localScale() : engine::Vector3{1, 1, 1};
    if (proxyT) {
        proxyT->SetLocalPosition({0, 0, 0});
        // The proxy stays hidden until the hand has been on screen for 0.65 s.
        proxyT->gameObject()->SetActive(false);
    }
    TutorialHandDragItemGame* hand = nullptr;
    if (tutorHandPrefab)
        hand = engine::Instantiate(tutorHandPrefab->gameObject(), root, false)
                   ->GetComponent<TutorialHandDragItemGame>();
    if (hand)
        hand->SetMove(dragItemOrig->gameObject()->name(), DragItemGameUtils::ScreenPoint(*dragItemOrig),
                      target ? target->GetName() : std::string(), {dragTarget.x, dragTarget.y},
                      dynamic_cast<DiscardDragTarget*>(target) != nullptr);

    const engine::Vector3 start = root->position();
    // The speed is constant, 0.8 s for every 500 units, so a distance of 1000 takes 1.6 s.
    const float moveDuration = engine::Vector3::Distance(start, dragTarget) / 500.f * 0.8f;
    // 1.75 is the sum of the fixed pauses in the sequence below, 0.65 + 0.1 + 1. With a 1.6 s move
    // one loop lasts 3.35 s. Change this number together with those intervals.
    loopDuration_ = 1.75f + moveDuration;
    engine::Ref<engine::Transform> proxyRef = proxyT;
    engine::Ref<TutorialHandDragItemGame> handRef = hand;
    auto s = tween::NewSequence();
    // Each loop begins by undoing the previous one, which left the proxy inactive at scale 0 and
    // the hand hidden.
    s.AppendCallback([proxyRef, handRef] {
         if (proxyRef) {
             proxyRef->SetLocalScale({1, 1, 1});
             proxyRef->gameObject()->SetActive(false);
         }
         if (handRef) handRef->Show();
     })
        .AppendInterval(0.65f)
        .AppendCallback([proxyRef, proxyScale] {
            if (!proxyRef) return;
            proxyRef->gameObject()->SetActive(true);
            // The pulse is a tween of its own, so it plays over the first 0.3 s of the move
            // instead of delaying it.
            DragItemGameUtils::AnimatePulse(proxyRef.Get(), proxyScale, 1.4f, 0.3f);
        })
        .Append(tween::DOMove(root, dragTarget, moveDuration).SetEase(tween::Ease::InOutBack))
        .AppendInterval(0.1f)
        .AppendCallback([proxyRef, handRef] {
            if (handRef) handRef->Hide();
            if (!proxyRef) return;
            // The consumption animation of the proxy.
            engine::Ref<engine::Transform> p = proxyRef;
            // A separate sequence of 0.1 + 0.5 = 0.6 s, started from the callback. It fits into
            // the 1 s pause that follows, so it is over before the restart resets the proxy; a
            // longer one would run into the next loop.
            auto c = tween::NewSequence();
            c.AppendCallback([p] {
                 if (p) p->SetLocalScale({1, 1, 1});
             })
                .Append(tween::DOScale(p.Get(), 1.4f, 0.1f).SetEase(tween::Ease::InOutQuad))
                .Append(tween::DOScale(p.Get(), 0.f, 0.5f).SetEase(tween::Ease::OutQuart))
                .AppendCallback([p] {
                    if (p) p->gameObject()->SetActive(false);
                })
                .SetUpdate(true)
                .SetLink(p->gameObject());
        })
        .AppendInterval(1.f)
        .SetLoops(-1, tween::LoopType::Restart)
        .SetUpdate(true)
        .SetLink(root->gameObject());
}

}  // namespace game
