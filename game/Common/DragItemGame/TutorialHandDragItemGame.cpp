/*
 * Keeps the hint hand's shown flag in step with its animator triggers and holds the text of the
 * move it demonstrates. Show and Hide return early when the flag already has the wanted value.
 * SetMove may store a text at any moment, because TextLine gives it out only while the hand is
 * shown. The animator is optional: without one the flag, the text and the completion still work.
 */
#include "game/Common/DragItemGame/TutorialHandDragItemGame.h"

#include <fmt/format.h>

#include <utility>

#include "game/Common/DragItemGame/DragItemGameUtils.h"
#include "game/Utils/CoroutineUtils.h"
#include "platform/engine/GameObject.h"

namespace game {

// The hash is computed on the first call and kept in the function's static for later ones.
int TutorialHandDragItemGame::ANIM_TRIG_ENTER() {
    static const int id = animator::Animator::StringToHash("Enter");
    return id;
}
int TutorialHandDragItemGame::ANIM_TRIG_PRESS() {
    static const int id = animator::Animator::StringToHash("Press");
    return id;
}
int TutorialHandDragItemGame::ANIM_TRIG_EXIT() {
    static const int id = animator::Animator::StringToHash("Exit");
    return id;
}

void TutorialHandDragItemGame::Awake() {
    animator_ = GetComponent<animator::Animator>();
}

void TutorialHandDragItemGame::SetMove(const std::string& item, engine::Vector2 from,
                                       const std::string& target, engine::Vector2 to, bool discard) {
    const std::string a = DragItemGameUtils::PointText(from), b = DragItemGameUtils::PointText(to);
    if (discard)
        move_ = fmt::format("hint: throw away {} {} towards {}", item, a, b);
    else if (target.empty())
        move_ = fmt::format("hint: drag {} {} to {}", item, a, b);
    else
        move_ = fmt::format("hint: drag {} {} onto {} {}", item, a, target, b);
}

std::string TutorialHandDragItemGame::TextLine() const {
    return isShown_ ? move_ : std::string();
}

void TutorialHandDragItemGame::Show() {
    if (isShown_) return;
    isShown_ = true;
    if (!animator_) return;
    // Triggers left over from an earlier Hide or AnimatePress are cleared first, so that they
    // cannot act on the hand after the new Enter.
    animator_->ResetTrigger(ANIM_TRIG_ENTER());
    animator_->ResetTrigger(ANIM_TRIG_PRESS());
    animator_->ResetTrigger(ANIM_TRIG_EXIT());
    animator_->SetTrigger(ANIM_TRIG_ENTER());
}

void TutorialHandDragItemGame::Hide(std::function<void()> completionAction) {
    if (!isShown_) return;
    // The flag drops at once, so the text line is already empty during the exit animation and the
    // wait for the completion.
    isShown_ = false;
    if (animator_) animator_->SetTrigger(ANIM_TRIG_EXIT());
    if (completionAction)
        CoroutineUtils::InvokeDelayedUnscaled(this, HIDE_COMPLETION_DELAY, std::move(completionAction));
}

void TutorialHandDragItemGame::AnimatePress() {
    if (isShown_ && animator_) animator_->SetTrigger(ANIM_TRIG_PRESS());
}

}  // namespace game
