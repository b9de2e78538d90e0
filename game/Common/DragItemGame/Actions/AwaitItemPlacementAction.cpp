/*
 * Waits for a matching drop by joining the game controller as a placement handler. OnBegin
 * registers the step and activates each pairing of an unconsumed item with a target,
 * HandleItemDrop sets the completion flag that Act reports, and OnEnd withdraws both the handler
 * and the pairs.
 */
#include "game/Common/DragItemGame/Actions/AwaitItemPlacementAction.h"

#include <algorithm>

#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/engine/Errors.h"

namespace game {

// Covers a step destroyed between OnBegin and OnEnd, which would otherwise leave the controller
// holding a dangling handler.
AwaitItemPlacementAction::~AwaitItemPlacementAction() {
    if (registered_ && gameController_) {
        gameController_->RemoveItemPlacementHandler(this);
        gameController_->DeactivateAllPlacements(this);
    }
}

AwaitItemPlacementAction& AwaitItemPlacementAction::OwnTarget(std::shared_ptr<IDragTarget> target) {
    // The raw pointer must be taken before the move empties the shared one.
    targets_.push_back(target.get());
    ownedTargets_.push_back(std::move(target));
    return *this;
}

void AwaitItemPlacementAction::OnBegin() {
    if (items_.empty()) throw engine::InvalidOperationException("No draggable items added.");
    if (targets_.empty()) throw engine::InvalidOperationException("No drag targets added.");
    // Null entries count as used up, so a list of nulls completes at once too.
    if (std::all_of(items_.begin(), items_.end(), [](DraggableItem* i) { return !i || i->IsConsumed(); })) {
        actionComplete_ = true;
        return;
    }
    if (!gameController_) return;
    gameController_->AddItemPlacementHandler(this);
    registered_ = true;
    for (DraggableItem* item : items_) {
        if (!item || item->IsConsumed()) continue;
        for (IDragTarget* t : targets_) gameController_->ActivatePlacement(this, t, item, true);
    }
}

void AwaitItemPlacementAction::OnEnd() {
    if (!gameController_) return;
    gameController_->RemoveItemPlacementHandler(this);
    gameController_->DeactivateAllPlacements(this);
    registered_ = false;
}

bool AwaitItemPlacementAction::HandleItemDrop(DraggableItem* item, const std::vector<IDragTarget*>& targets,
                                              engine::Vector3) {
    // False leaves the drop unclaimed by this step: it is already done, or the item is not one of
    // its own.
    if (actionComplete_ || std::find(items_.begin(), items_.end(), item) == items_.end()) return false;
    auto accepted = std::find_if(targets.begin(), targets.end(), [this](IDragTarget* t) {
        return std::find(targets_.begin(), targets_.end(), t) != targets_.end();
    });
    if (accepted == targets.end()) return false;
    if (consumeItemOnPlacement_) {
        item->SetConsumed();
        if (gameController_) gameController_->InvalidateActivatedPlacements();
    }
    actionComplete_ = true;
    return true;
}

}  // namespace game
