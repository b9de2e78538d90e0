#pragma once
// Shows the item's object.
#include "game/Common/DragItemGame/Actions/ItemAction.h"

namespace game {

class ShowItemAction : public ItemAction {
public:
    using ItemAction::ItemAction;

protected:
    void Apply(DraggableItem& item) override;
};

}  // namespace game
