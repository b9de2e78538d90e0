#pragma once
// The await step of action-sequence scripts: done when one of its items is dropped on one of its
// targets. While it runs, its pairs are activated and it is a placement handler. A step whose
// items are all used up when it begins is done at once rather than waiting forever.
#include <memory>
#include <vector>

#include "game/Common/Actions/IAction.h"
#include "game/Common/DragItemGame/DragItemGameController.h"

namespace game {

class AwaitItemPlacementAction : public IAction, public DragItemGameController::IItemPlacementHandler {
public:
    explicit AwaitItemPlacementAction(DragItemGameController* gameController)
        : gameController_(gameController) {}
    ~AwaitItemPlacementAction() override;

    template <typename... I>
    AwaitItemPlacementAction& Items(I*... items) {
        (items_.push_back(items), ...);
        return *this;
    }
    template <typename... T>
    AwaitItemPlacementAction& Targets(T*... targets) {
        (targets_.push_back(static_cast<IDragTarget*>(targets)), ...);
        return *this;
    }
    // A target the step keeps alive (a discard zone made for it).
    AwaitItemPlacementAction& OwnTarget(std::shared_ptr<IDragTarget> target);
    AwaitItemPlacementAction& ConsumeItem(bool consume) {
        consumeItemOnPlacement_ = consume;
        return *this;
    }

    // No items raises "No draggable items added.", no targets "No drag targets added.".
    void OnBegin() override;
    void OnEnd() override;
    bool Act(float) override { return actionComplete_; }
    void Restart() override { actionComplete_ = false; }
    bool HandleItemDrop(DraggableItem* item, const std::vector<IDragTarget*>& targets,
                        engine::Vector3 dropPosition) override;

    const std::vector<DraggableItem*>& ItemsList() const { return items_; }
    const std::vector<IDragTarget*>& TargetsList() const { return targets_; }

private:
    engine::Ref<DragItemGameController> gameController_;
    std::vector<DraggableItem*> items_;
    std::vector<IDragTarget*> targets_;
    std::vector<std::shared_ptr<IDragTarget>> ownedTargets_;
    bool consumeItemOnPlacement_ = true;
    bool actionComplete_ = false;
    bool registered_ = false;
};

}  // namespace game
