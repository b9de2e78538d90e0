/*
 * Pairs an item with the interactive value to give it; the value is read when the step begins, not
 * at construction.
 */
#pragma once
// Sets the item's interactive flag.
#include "game/Common/DragItemGame/Actions/ItemAction.h"

namespace game {

class SetItemInteractiveAction : public ItemAction {
public:
    SetItemInteractiveAction(DraggableItem* item, bool isInteractive)
        : ItemAction(item), isInteractive(isInteractive) {}
    bool isInteractive;

protected:
    void Apply(DraggableItem& item) override;
};

}  // namespace game
