#pragma once
// The popup that rewards a chapter whose fails were all watched: one claim, then it hides.
#include "platform/animator/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

class FailRecapChapterCompletePopup : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "FailRecapChapterCompletePopup";
    static constexpr float ANIM_HIDE_DURATION = 0.35f;

    engine::Ref<ui::CanvasGroup> canvasGroup;
    engine::Ref<animator::Animator> animator;
    engine::Ref<engine::GameObject> layoutRoot;
    engine::Ref<ui::Button> btnClaim;

    engine::Event<> OnRewardClaimed;

    void Show();
    // Non-interactive at once, destroyed when the hide animation is over.
    void Hide();
    bool IsShown() const { return isShown_; }
    bool HasBeenClaimed() const { return hasBeenClaimed_; }
    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;

private:
    void HandleClaimClick();

    bool hasBeenClaimed_ = false;
    bool isShown_ = false;
    bool isDestroying_ = false;
    engine::Subscription claim_;
};

}  // namespace game
