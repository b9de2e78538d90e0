/*
 * Activates the item's object as the step begins, which reverses an earlier hide of it.
 */
#include "game/Common/DragItemGame/Actions/ShowItemAction.h"

#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/engine/GameObject.h"

namespace game {

void ShowItemAction::Apply(DraggableItem& item) {
    item.gameObject()->SetActive(true);
}

}  // namespace game
