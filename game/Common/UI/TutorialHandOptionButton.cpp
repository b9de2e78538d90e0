/*
 * Drives an option button's enter and exit animations through animator triggers. The isShown_ flag
 * makes Show and Hide act only on a change of state, so calling either twice fires its trigger
 * once. Awake must run first for the triggers to reach an animator.
 */
#include "game/Common/UI/TutorialHandOptionButton.h"

#include <utility>

#include "game/Utils/CoroutineUtils.h"
#include "platform/engine/GameObject.h"

namespace game {

int TutorialHandOptionButton::ANIM_TRIG_ENTER() {
    static const int id = animator::Animator::StringToHash("Enter");
    return id;
}
int TutorialHandOptionButton::ANIM_TRIG_EXIT() {
    static const int id = animator::Animator::StringToHash("Exit");
    return id;
}

void TutorialHandOptionButton::Awake() {
    animator_ = GetComponent<animator::Animator>();
}

void TutorialHandOptionButton::Show() {
    if (isShown_) return;
    isShown_ = true;
    if (animator_) animator_->SetTrigger(ANIM_TRIG_ENTER());
}

void TutorialHandOptionButton::Hide(std::function<void()> completionAction) {
    // A button that is not shown returns here, so its completionAction is dropped and never
    // called.
    if (!isShown_) return;
    isShown_ = false;
    if (animator_) animator_->SetTrigger(ANIM_TRIG_EXIT());
    if (completionAction)
        CoroutineUtils::InvokeDelayedUnscaled(this, HIDE_COMPLETION_DELAY, std::move(completionAction));
}

}  // namespace game
