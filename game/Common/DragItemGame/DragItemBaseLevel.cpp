/*
 * Ties a level to its controller and provides the two item operations that scripts share, using an
 * item up and waiting for it to be discarded. Both rely on the controller stored by Init.
 */
#include "game/Common/DragItemGame/DragItemBaseLevel.h"

#include "game/Common/DragItemGame/Actions/AwaitItemPlacementAction.h"
#include "game/Common/DragItemGame/DiscardDragTarget.h"
#include "game/Common/DragItemGame/DragItemGameController.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/engine/Fields.h"
#include "platform/ui/RectTransform.h"

namespace game {

void DragItemBaseLevel::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("taskText", taskText);
}

void DragItemBaseLevel::Init(DragItemGameController* gameController) {
    gameController_ = gameController;
}

void DragItemBaseLevel::ConsumeItem(DraggableItem* item) {
    if (!item) return;
    item->SetConsumed();
    // The flag alone does not change which targets can be hit; this makes the controller rebuild
    // that list on its next update, leaving out the consumed item's pairs.
    if (gameController_) gameController_->InvalidateActivatedPlacements();
}

std::shared_ptr<AwaitItemPlacementAction> DragItemBaseLevel::AwaitItemDiscard(DraggableItem* dragItem) {
    auto step = std::make_shared<AwaitItemPlacementAction>(gameController_.Get());
    step->Items(dragItem);
    // The target is created here over the level's own rectangle and handed to the step.
    step->OwnTarget(std::make_shared<DiscardDragTarget>(ui::RectTransform::Of(gameObject()), dragItem));
    return step;
}

}  // namespace game
