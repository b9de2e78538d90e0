#pragma once
// Hides the item's object.
#include "game/Common/DragItemGame/Actions/ItemAction.h"

namespace game {

class HideItemAction : public ItemAction {
public:
    using ItemAction::ItemAction;

protected:
    void Apply(DraggableItem& item) override;
};

}  // namespace game
