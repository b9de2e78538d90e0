/*
 * Shows a fading overlay that reports pointer presses to its listener. Manager::Show creates the
 * popup, ties the callback to onUserTap and starts the fade-in. Hide reverses this and ends by
 * destroying the game object. Both are guarded by isShown_ and share appearTween_, so one fade
 * replaces the other.
 */
#include "game/Scenes/DanceGame/UI/TapToDanceTutor.h"

#include "game/Utils/TweenUtils.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/PointerEventData.h"

namespace game {

void TapToDanceTutor::Manager::Show(std::function<void(engine::Vector2)> onUserTap) {
    if (TapToDanceTutor* popup =
            Create([](TapToDanceTutor& p) -> engine::Event<engine::Vector2>& { return p.onUserTap; },
                   std::move(onUserTap)))
        popup->Show();
}

void TapToDanceTutor::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("canvasGroup", canvasGroup)("tapTarget", tapTarget);
}

// Starts transparent and untouchable, so the overlay takes no taps until Show.
void TapToDanceTutor::Awake() {
    if (tapTarget) tapTarget->raycastTarget = false;
    if (canvasGroup) canvasGroup->alpha = 0;
}

void TapToDanceTutor::OnDestroy() {
    TweenUtils::KillSafe(appearTween_);
}

void TapToDanceTutor::Show() {
    if (isShown_) return;
    isShown_ = true;
    if (tapTarget) tapTarget->raycastTarget = true;
    TweenUtils::KillSafe(appearTween_);
    if (canvasGroup)
        appearTween_ =
            tween::DOFade(canvasGroup.Get(), 1.f, FADE_DURATION).SetUpdate(true).SetLink(gameObject());
}

// Raycasts go off at once, not at the end of the fade, so a second tap during the fade-out no
// longer hits the target.
void TapToDanceTutor::Hide() {
    if (!isShown_) return;
    isShown_ = false;
    if (tapTarget) tapTarget->raycastTarget = false;
    TweenUtils::KillSafe(appearTween_);
    // The callback may run after the object is gone, so it captures a checked reference instead of
    // this.
    engine::Ref<engine::GameObject> self = gameObject();
    auto destroy = [self] {
        if (self) engine::Destroy(self.Get());
    };
    if (canvasGroup)
        appearTween_ = tween::DOFade(canvasGroup.Get(), 0.f, FADE_DURATION)
                           .SetUpdate(true)
                           .SetLink(gameObject())
                           .OnComplete(destroy);
    else
        destroy();
}

void TapToDanceTutor::OnPointerDown(ui::PointerEventData& eventData) {
    onUserTap.Invoke(eventData.position);
}

}  // namespace game
