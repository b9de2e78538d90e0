/*
 * Deactivates the item's object as the step begins, without marking the item consumed here.
 */
#include "game/Common/DragItemGame/Actions/HideItemAction.h"

#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/engine/GameObject.h"

namespace game {

void HideItemAction::Apply(DraggableItem& item) {
    item.gameObject()->SetActive(false);
}

}  // namespace game
