#pragma once
// The full-screen tap-to-play layer: a pointer going down on it raises OnUserTap until it starts
// hiding. Hide plays the exit animation once and removes the layer 0.3 s of real time later.
#include "platform/animator/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/ui/IPointerDownHandler.h"

namespace game {

class TapToPlayScreen : public engine::Behaviour, public ui::IPointerDownHandler {
public:
    static constexpr const char* TYPE_NAME = "TapToPlayScreen";
    static constexpr const char* ANIM_TRIG_EXIT = "Exit";
    static constexpr float HIDE_DESTROY_DELAY = 0.3f;

    engine::Ref<animator::Animator> animator;
    engine::Event<> OnUserTap;

    void Hide();
    void HideImmediately();
    bool IsHiding() const { return isHiding_; }

    void OnPointerDown(ui::PointerEventData& eventData) override;
    void Serialize(engine::Fields& f) override;

private:
    bool isHiding_ = false;
};

}  // namespace game
