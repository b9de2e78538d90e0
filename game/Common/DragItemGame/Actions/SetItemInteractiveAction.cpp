/*
 * Passes the value stored in the action to SetInteractive when the step begins.
 */
#include "game/Common/DragItemGame/Actions/SetItemInteractiveAction.h"

#include "game/Common/DragItemGame/DraggableItem.h"

namespace game {

void SetItemInteractiveAction::Apply(DraggableItem& item) {
    item.SetInteractive(isInteractive);
}

}  // namespace game
