#pragma once
// The floating copy of an item while it is dragged (and in the hint animation).
#include "game/Common/DragItemGame/DragItemGameUtils.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/tween/Tween.h"

namespace game {

class VisualDraggingItem : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "VisualDraggingItem";

    // Extra offset from the finger, in the drag surface's units, on top of the fixed upward one.
    engine::Vector2 extraDragShift{};

    engine::Vector2 ExtraDragShift() const { return extraDragShift; }
    physics2d::Collider2D* Collider() const { return colliderComp_.Get(); }
    engine::Vector3 OrigLocalScale() const { return pulse_.OrigLocalScale(); }
    bool Hit(engine::Vector2 position);
    bool Hit(physics2d::Collider2D* collider);
    void AnimateMediumPulse();
    void AnimateLightPulse();

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;

private:
    engine::Ref<physics2d::Collider2D> colliderComp_;
    DragItemGameUtils::ScalePulse pulse_;
};

}  // namespace game
