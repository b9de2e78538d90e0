#include "game/Common/DragItemGame/DragTarget.h"

#include "game/Common/DragItemGame/DragItemGameUtils.h"
#include "game/Common/DragItemGame/VisualDraggingItem.h"
#include "platform/engine/GameObject.h"

namespace game {

void DragTarget::Awake() { colliderComp_ = DragItemGameUtils::RequireTriggerCollider(*this, "DragTarget"); }

bool DragTarget::Hit(DraggableItem*, VisualDraggingItem* dragProxy) {
    return dragProxy && dragProxy->Collider() && dragProxy->Collider()->IsTouching(colliderComp_.Get());
}

engine::Vector3 DragTarget::GetTutorTargetPosition() { return transform()->position(); }

std::string DragTarget::GetName() { return gameObject()->name(); }

std::string DragTarget::TextLine() const { return DragItemGameUtils::ScreenLine("target", *this); }

}  // namespace game
