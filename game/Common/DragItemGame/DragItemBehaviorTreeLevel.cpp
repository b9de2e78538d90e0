/*
 * Runs a puzzle as a behaviour tree that can complete the level in two ways, by the whole tree
 * succeeding or by a finish node reached inside it; both go through HandleLevelCompleted and share
 * its flag. The item helpers build leaves that do their work in a single tick and succeed, while
 * the await helpers build nodes tied to the controller, so Init must come before Start.
 */
#include "game/Common/DragItemGame/DragItemBehaviorTreeLevel.h"

#include "game/Common/BehaviorTree/BehaviorTreeExtensions.h"
#include "game/Common/DragItemGame/DiscardDragTarget.h"
#include "game/Common/DragItemGame/DragItemGameController.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {
// Joins object names with commas for node labels. A null item adds an empty name: a, null, b gives
// "a,,b", but a leading null leaves no trace, so null, b gives "b".
std::string Names(const std::vector<DraggableItem*>& items) {
    std::string out;
    for (DraggableItem* i : items) out += (out.empty() ? "" : ",") + (i ? i->gameObject()->name() : "");
    return out;
}
}  // namespace

void DragItemBehaviorTreeLevel::Start() {
    behaviorTree_ = std::make_unique<bt::BehaviorTree>(gameObject());
    behaviorTree_->SetRoot(PrepareScript());
}

void DragItemBehaviorTreeLevel::Update() {
    if (isLevelCompleted_ || !behaviorTree_) return;
    switch (behaviorTree_->Tick()) {
        case bt::TaskStatus::Success:
            HandleLevelCompleted();
            break;
        case bt::TaskStatus::Failure:
            // The flag was false on entry, so it can be true here only if a finish node ran during
            // this very tick. A failure after that is harmless, while a failure before completion
            // would leave the player stuck and is raised as an error.
            if (!isLevelCompleted_) throw engine::InvalidOperationException(TREE_FAILED);
            break;
        case bt::TaskStatus::Continue:
            break;
    }
}

void DragItemBehaviorTreeLevel::HandleLevelCompleted() {
    // A finish node that ends the tree leads here twice in one tick, once from the node and once
    // from the tree's success. The flag is set before the controller is called, so a nested call
    // also stops here.
    if (isLevelCompleted_) return;
    isLevelCompleted_ = true;
    if (gameController_) gameController_->HandleLevelComplete();
}

AwaitItemPlacementNode::Ptr DragItemBehaviorTreeLevel::AwaitItemPlacement() {
    return std::make_shared<AwaitItemPlacementNode>(gameController_.Get());
}

AwaitItemPlacementNode::Ptr DragItemBehaviorTreeLevel::AwaitItemDiscard(DraggableItem* item) {
    auto node = AwaitItemPlacement()->Items(item)->OwnTarget(
        std::make_shared<DiscardDragTarget>(ui::RectTransform::Of(gameObject()), item));
    node->SetName("discard [" + (item ? item->gameObject()->name() : std::string()) + "]");
    return node;
}

bt::TaskPtr DragItemBehaviorTreeLevel::FinishLevel() {
    auto a = std::make_shared<bt::ActionGeneric>();
    a->SetName("finish level");
    engine::Ref<DragItemBehaviorTreeLevel> self = this;
    // The leaf succeeds even when the level object is gone, so the tree can still end normally.
    a->updateLogic = [self] {
        if (self) self->HandleLevelCompleted();
        return bt::TaskStatus::Success;
    };
    return a;
}

bt::TaskPtr DragItemBehaviorTreeLevel::ForEachItem(std::string name, std::vector<DraggableItem*> items,
                                                   std::function<void(DraggableItem*)> apply) {
    auto a = std::make_shared<bt::ActionGeneric>();
    a->SetName(std::move(name));
    // The list and the function move into the leaf, which outlives this call. Null entries are
    // skipped, and an empty list simply succeeds.
    a->updateLogic = [items = std::move(items), apply = std::move(apply)] {
        for (DraggableItem* i : items)
            if (i) apply(i);
        return bt::TaskStatus::Success;
    };
    return a;
}

bt::TaskPtr DragItemBehaviorTreeLevel::ConsumeItems(std::vector<DraggableItem*> items) {
    engine::Ref<DragItemBehaviorTreeLevel> self = this;
    // The label has to be built before the list is moved into the leaf, or it would come out
    // empty. The other item helpers keep the same order.
    std::string name = "consume [" + Names(items) + "]";
    return ForEachItem(std::move(name), std::move(items), [self](DraggableItem* i) {
        if (self) self->ConsumeItem(i);
    });
}

bt::TaskPtr DragItemBehaviorTreeLevel::SetItemsInteractive(bool isInteractive,
                                                           std::vector<DraggableItem*> items) {
    std::string name =
        std::string(isInteractive ? "interactive [" : "not interactive [") + Names(items) + "]";
    return ForEachItem(std::move(name), std::move(items),
                       [isInteractive](DraggableItem* i) { i->SetInteractive(isInteractive); });
}

bt::TaskPtr DragItemBehaviorTreeLevel::HideItems(std::vector<DraggableItem*> items) {
    std::string name = "hide [" + Names(items) + "]";
    // Hiding switches the object off without consuming it, so ShowItems can bring it back. Its
    // placements stay registered meanwhile, but the controller offers no hint for it.
    return ForEachItem(std::move(name), std::move(items),
                       [](DraggableItem* i) { i->gameObject()->SetActive(false); });
}

bt::TaskPtr DragItemBehaviorTreeLevel::ShowItems(std::vector<DraggableItem*> items) {
    std::string name = "show [" + Names(items) + "]";
    return ForEachItem(std::move(name), std::move(items),
                       [](DraggableItem* i) { i->gameObject()->SetActive(true); });
}

}  // namespace game
