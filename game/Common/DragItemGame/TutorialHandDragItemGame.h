#pragma once
// The hand of the hint animation; its animator has the triggers "Enter", "Press" and "Exit".
#include <functional>

#include "platform/animator/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace game {

class TutorialHandDragItemGame : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "TutorialHandDragItemGame";
    static constexpr float HIDE_COMPLETION_DELAY = 0.25f;
    static int ANIM_TRIG_ENTER();
    static int ANIM_TRIG_PRESS();
    static int ANIM_TRIG_EXIT();

    void Show();
    // The completion runs 0.25 s of real time later, hosted by the hand; nothing when not shown.
    void Hide(std::function<void()> completionAction = nullptr);
    void AnimatePress();
    bool IsShown() const { return isShown_; }

protected:
    void Awake() override;

private:
    engine::Ref<animator::Animator> animator_;
    bool isShown_ = false;
};

}  // namespace game
