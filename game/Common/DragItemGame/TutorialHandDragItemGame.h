#pragma once
// The hand of the hint animation; its animator has the triggers "Enter", "Press" and "Exit".
// While shown, the text screen reads what it shows: "hint: drag Key (240, 1260) onto Lock
// (290, 660)", "hint: throw away AppleCore (840, 1260) towards (980, 1260)".
#include <functional>
#include <string>

#include "platform/animator/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/ITextDescribed.h"

namespace game {

class TutorialHandDragItemGame : public engine::Behaviour, public ui::ITextDescribed {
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
    // What the animation carries, from where to where (screen points); `target` empty: a spot.
    void SetMove(const std::string& item, engine::Vector2 from, const std::string& target, engine::Vector2 to,
                 bool discard);
    std::string TextLine() const override;

protected:
    void Awake() override;

private:
    engine::Ref<animator::Animator> animator_;
    bool isShown_ = false;
    std::string move_;
};

}  // namespace game
