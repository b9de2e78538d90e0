/*
 * Calls SetConsumed from the base class's OnBegin, which skips Apply for a null item.
 */
#include "game/Common/DragItemGame/Actions/ConsumeItemAction.h"

#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/engine/GameObject.h"

namespace game {

void ConsumeItemAction::Apply(DraggableItem& item) {
    item.SetConsumed();
}

}  // namespace game
