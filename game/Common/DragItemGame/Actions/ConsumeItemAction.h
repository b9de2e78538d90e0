#pragma once
// Consumes the item.
#include "game/Common/DragItemGame/Actions/ItemAction.h"

namespace game {

class ConsumeItemAction : public ItemAction {
public:
    using ItemAction::ItemAction;

protected:
    void Apply(DraggableItem& item) override;
};

}  // namespace game
