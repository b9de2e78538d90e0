#pragma once
// The vehicle that brings the player onto a chapter map and takes them on to the next one.
#include "platform/animator/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace game {

class ChapterMapTransport : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "ChapterMapTransport";

    void SetVisible(bool visible);
    void AnimateArrival();
    void AnimateDeparture();
    animator::Animator* GetAnimator() const { return animator_.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<animator::Animator> animator_;
};

}  // namespace game
