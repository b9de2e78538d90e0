#pragma once
// An item of a puzzle picture that the player can pick up. A consumed item is hidden and cannot
// be picked; a non-interactive one stays in view but cannot be picked either.
#include <string>

#include "game/Common/DragItemGame/VisualDraggingItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/tween/Tween.h"
#include "platform/ui/ITextDescribed.h"

namespace game {

class DraggableItem : public engine::Behaviour, public ui::ITextDescribed {
public:
    static constexpr const char* TYPE_NAME = "DraggableItem";

    // The look while dragged; none: a clone of the item. Hidden when the item is created.
    engine::Ref<VisualDraggingItem> dragProxyPrefab;
    bool isInteractive = true;

    bool IsInteractive() const { return isInteractive; }
    void SetInteractive(bool value) { isInteractive = value; }
    bool IsConsumed() const { return isConsumed_; }
    void SetConsumed();
    void ResetConsumed();

    bool Hit(engine::Vector2 position);
    bool Hit(physics2d::Collider2D* collider);
    VisualDraggingItem* CreateDragProxy(engine::Transform* parent);
    void AnimateMediumPulse();
    void AnimateLightPulse();

    physics2d::Collider2D* Collider() const { return colliderComp_.Get(); }
    engine::Vector3 OrigLocalScale() const { return pulse_.OrigLocalScale(); }
    std::string TextLine() const override;

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;

private:
    engine::Ref<physics2d::Collider2D> colliderComp_;
    bool isConsumed_ = false;
    DragItemGameUtils::ScalePulse pulse_;
};

}  // namespace game
