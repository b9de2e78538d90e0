/*
 * Shows or hides the vehicle's whole game object and fires its Arrive and Depart triggers, which
 * are dropped silently while animator_ is unset, as before Awake.
 */
#include "game/Scenes/ChapterMap/ChapterMapTransport.h"

#include "platform/engine/GameObject.h"

namespace game {

void ChapterMapTransport::Awake() {
    animator_ = GetComponent<animator::Animator>();
}

void ChapterMapTransport::SetVisible(bool visible) {
    gameObject()->SetActive(visible);
}

void ChapterMapTransport::AnimateArrival() {
    if (animator_) animator_->SetTrigger("Arrive");
}

void ChapterMapTransport::AnimateDeparture() {
    if (animator_) animator_->SetTrigger("Depart");
}

}  // namespace game
