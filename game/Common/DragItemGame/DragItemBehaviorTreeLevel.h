#pragma once
// The base of behaviour-tree puzzle scripts: the start step builds the tree from PrepareScript,
// each frame ticks it once, and its success completes the level (once).
#include <memory>
#include <string>
#include <vector>

#include "game/Common/DragItemGame/BehaviorTree/AwaitItemPlacementNode.h"
#include "game/Common/DragItemGame/DragItemBaseLevel.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/bt/Leaves.h"

namespace game {

class DragItemBehaviorTreeLevel : public DragItemBaseLevel {
public:
    static constexpr const char* TREE_FAILED =
        "The behavior tree has finished with the \"Failure\" status, but the level is not yet completed.";

    bt::BehaviorTree* BehaviorTree() const { return behaviorTree_.get(); }
    bool IsLevelCompleted() const { return isLevelCompleted_; }
    void HandleLevelCompleted();

    AwaitItemPlacementNode::Ptr AwaitItemPlacement();
    AwaitItemPlacementNode::Ptr AwaitItemDiscard(DraggableItem* item);
    bt::TaskPtr FinishLevel();
    bt::TaskPtr ConsumeItems(std::vector<DraggableItem*> items);
    bt::TaskPtr SetItemsInteractive(bool isInteractive, std::vector<DraggableItem*> items);
    bt::TaskPtr HideItems(std::vector<DraggableItem*> items);
    bt::TaskPtr ShowItems(std::vector<DraggableItem*> items);

protected:
    void Start() override;
    void Update() override;
    // The whole puzzle as one task.
    virtual bt::TaskPtr PrepareScript() = 0;

private:
    bt::TaskPtr ForEachItem(std::string name, std::vector<DraggableItem*> items,
                            std::function<void(DraggableItem*)> apply);

    std::unique_ptr<bt::BehaviorTree> behaviorTree_;
    bool isLevelCompleted_ = false;
};

}  // namespace game
