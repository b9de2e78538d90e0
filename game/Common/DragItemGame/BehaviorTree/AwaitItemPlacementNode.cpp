/*
 * Runs a drag-and-drop wait as a behaviour-tree task. The chained setters collect items, targets
 * and callbacks, OnStart registers with the game controller and activates the pairs, and
 * HandleItemDrop judges drops and sets the flag that OnUpdate turns into Success. OnExit and the
 * destructor both go through Unregister, so the controller does not keep a pointer to a finished
 * or destroyed task. The setters use shared_from_this, so the node must already be owned by a
 * shared_ptr when they are called.
 */
#include "game/Common/DragItemGame/BehaviorTree/AwaitItemPlacementNode.h"

#include <algorithm>

#include "game/Common/BehaviorTree/BehaviorTreeExtensions.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"

namespace game {

AwaitItemPlacementNode::~AwaitItemPlacementNode() {
    Unregister();
}

AwaitItemPlacementNode::Ptr AwaitItemPlacementNode::ItemsList(const std::vector<DraggableItem*>& items) {
    items_.insert(items_.end(), items.begin(), items.end());
    return shared_from_this();
}

AwaitItemPlacementNode::Ptr AwaitItemPlacementNode::OwnTarget(std::shared_ptr<IDragTarget> target) {
    // targets_ holds plain pointers, while ownedTargets_ keeps this one alive as long as the node;
    // the pointer is read before the move empties its source.
    targets_.push_back(target.get());
    ownedTargets_.push_back(std::move(target));
    return shared_from_this();
}

AwaitItemPlacementNode::Ptr AwaitItemPlacementNode::ConsumeItem(bool consume) {
    consumeItemOnPlacement_ = consume;
    return shared_from_this();
}

AwaitItemPlacementNode::Ptr AwaitItemPlacementNode::CanBeHint(bool value) {
    canBeHint_ = value;
    return shared_from_this();
}

AwaitItemPlacementNode::Ptr AwaitItemPlacementNode::OnCorrectPlacement(PlacementHandler handler) {
    onCorrectPlacement_ = std::move(handler);
    return shared_from_this();
}

AwaitItemPlacementNode::Ptr AwaitItemPlacementNode::OnWrongPlacement(PlacementHandler handler) {
    onWrongPlacement_ = std::move(handler);
    return shared_from_this();
}

AwaitItemPlacementNode::Ptr AwaitItemPlacementNode::OnAnyPlacement(PlacementHandler handler) {
    onAnyPlacement_ = std::move(handler);
    return shared_from_this();
}

std::string AwaitItemPlacementNode::IconPath() const {
    // Appending in place: g++ 12 at -O2 misreads the temporary of `string + literal` as out of bounds.
    std::string path = BehaviorTreeExtensions::ICON_PATH_ROOT;
    path += "DragGesture.png";
    return path;
}

// Builds a readable default name unless one with a non-blank character was set. Items cup and
// plate with target table give "placement [cup,plate] => [table]".
void AwaitItemPlacementNode::OnInit() {
    if (Name().find_first_not_of(" \t\r\n") != std::string::npos) return;
    std::string items, targets;
    for (DraggableItem* i : items_) items += (items.empty() ? "" : ",") + (i ? i->gameObject()->name() : "");
    for (IDragTarget* t : targets_) targets += (targets.empty() ? "" : ",") + (t ? t->GetName() : "");
    SetName("placement [" + items + "] => [" + targets + "]");
}

void AwaitItemPlacementNode::OnStart() {
    if (items_.empty()) throw engine::InvalidOperationException("No draggable items added.");
    const bool allConsumed =
        std::all_of(items_.begin(), items_.end(), [](DraggableItem* i) { return !i || i->IsConsumed(); });
    // Nothing is registered on this path; the first OnUpdate then reports Success.
    if (allConsumed || targets_.empty()) {
        actionComplete_ = true;
        return;
    }
    // Clears the result of an earlier run, so a restarted task waits for a new drop.
    actionComplete_ = false;
    if (!gameController_) return;
    gameController_->AddItemPlacementHandler(this);
    registered_ = true;
    for (DraggableItem* item : items_) {
        if (!item || item->IsConsumed()) continue;
        for (IDragTarget* t : targets_) gameController_->ActivatePlacement(this, t, item, canBeHint_);
    }
}

bt::TaskStatus AwaitItemPlacementNode::OnUpdate() {
    return actionComplete_ ? bt::TaskStatus::Success : bt::TaskStatus::Continue;
}

void AwaitItemPlacementNode::OnExit() {
    Unregister();
}

// Can run twice, from OnExit and again from the destructor; registered_ keeps the handler from
// being removed a second time.
void AwaitItemPlacementNode::Unregister() {
    if (!gameController_) return;
    if (registered_) gameController_->RemoveItemPlacementHandler(this);
    registered_ = false;
    gameController_->DeactivateAllPlacements(this);
}

bool AwaitItemPlacementNode::HandleItemDrop(DraggableItem* item, const std::vector<IDragTarget*>& targets,
                                            engine::Vector3 dropPosition) {
    // A foreign item, or a drop after completion, returns before the callbacks, so not even
    // onAnyPlacement_ hears of it.
    if (actionComplete_ || std::find(items_.begin(), items_.end(), item) == items_.end()) return false;
    auto accepted = std::find_if(targets.begin(), targets.end(), [this](IDragTarget* t) {
        return std::find(targets_.begin(), targets_.end(), t) != targets_.end();
    });
    // The wrong and any callbacks get the first target hit, or null if there was none, while the
    // correct callback gets the first hit that belongs to this task. With hits A, B and only B
    // listed here, correct receives B and any receives A.
    IDragTarget* first = targets.empty() ? nullptr : targets.front();
    const bool ok = accepted != targets.end();
    if (ok) {
        if (consumeItemOnPlacement_) {
            item->SetConsumed();
            if (gameController_) gameController_->InvalidateActivatedPlacements();
        }
        // Set before the callbacks run, so a drop they trigger in turn is refused by the check at
        // the top. A wrong drop leaves the flag clear and the task goes on waiting.
        actionComplete_ = true;
        if (onCorrectPlacement_) onCorrectPlacement_(item, *accepted, dropPosition);
    } else if (onWrongPlacement_) {
        onWrongPlacement_(item, first, dropPosition);
    }
    if (onAnyPlacement_) onAnyPlacement_(item, first, dropPosition);
    return ok;
}

}  // namespace game
