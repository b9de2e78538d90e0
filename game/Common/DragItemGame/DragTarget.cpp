#include "game/Common/DragItemGame/DragTarget.h"

#include "game/Common/DragItemGame/DragItemGameController.h"
#include "game/Common/DragItemGame/DragItemGameUtils.h"
#include "game/Common/DragItemGame/VisualDraggingItem.h"
#include "platform/engine/GameObject.h"

namespace game {

void DragTarget::Awake() {
    colliderComp_ = DragItemGameUtils::RequireTriggerCollider(*this, "DragTarget");
}

bool DragTarget::Hit(DraggableItem*, VisualDraggingItem* dragProxy) {
    return dragProxy && dragProxy->Collider() && dragProxy->Collider()->IsTouching(colliderComp_.Get());
}

engine::Vector3 DragTarget::GetTutorTargetPosition() {
    return transform()->position();
}

std::string DragTarget::GetName() {
    return gameObject()->name();
}

std::string DragTarget::TextLine() const {
    // A target no await step has opened yet (or whose items are all used up) takes no drop.
    auto* controller = GetComponentInParent<DragItemGameController>();
    const bool open = !controller || controller->IsTargetActivated(this);
    return DragItemGameUtils::ScreenLine(open ? "target" : "target (closed)", *this);
}

}  // namespace game
