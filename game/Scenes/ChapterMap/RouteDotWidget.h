#pragma once
// One dot of the route from a level pin to the next: filled once the player passed that pin.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

namespace game {

class RouteDotWidget : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "RouteDotWidget";
    static constexpr float BOUNCE_SCALE = 1.5f;
    static constexpr float BOUNCE_DURATION = 0.5f;

    engine::Ref<engine::GameObject> imgFilled, imgEmpty;

    void SetFilled(bool filled);
    bool IsFilled() const { return isFilled_; }
    void AnimateBounce();
    void Serialize(engine::Fields& f) override;

protected:
    void Start() override { UpdateView(); }

private:
    void UpdateView();

    bool isFilled_ = false;
    tween::Tween tweenBounce_;
};

}  // namespace game
