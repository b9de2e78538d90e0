/*
 * Taps are passed on to listeners, and the layer goes away only when its owner calls one of the
 * two hide methods.
 */
#include "game/Common/UI/TapToPlayScreen.h"

#include "game/Utils/CoroutineUtils.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"

namespace game {

void TapToPlayScreen::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("animator", animator);
}

void TapToPlayScreen::OnPointerDown(ui::PointerEventData&) {
    if (isHiding_) return;
    OnUserTap.Invoke();
}

void TapToPlayScreen::Hide() {
    if (isHiding_) return;
    isHiding_ = true;
    if (animator) animator->SetTrigger(ANIM_TRIG_EXIT);
    engine::Ref<engine::GameObject> self = gameObject();
    // The wait is unscaled, so the layer is removed even while the game is paused.
    CoroutineUtils::InvokeDelayedUnscaled(this, HIDE_DESTROY_DELAY, [self] {
        if (self) engine::Destroy(self.Get());
    });
}

void TapToPlayScreen::HideImmediately() {
    // Deactivating first takes the layer off the screen without relying on when the destruction
    // happens.
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
}

}  // namespace game
