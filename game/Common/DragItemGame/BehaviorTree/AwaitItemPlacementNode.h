#pragma once
// The await task of behaviour-tree scripts: succeeds once one of its items is dropped on one of
// its targets. While it runs, its pairs are activated and it is a placement handler. A task whose
// items are all used up, or that has no target, succeeds on its first update without registering
// (nothing could ever complete it).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Common/DragItemGame/DragItemGameController.h"
#include "platform/bt/Task.h"

namespace game {

class AwaitItemPlacementNode : public bt::ActionBase,
                               public DragItemGameController::IItemPlacementHandler,
                               public std::enable_shared_from_this<AwaitItemPlacementNode> {
public:
    using PlacementHandler = std::function<void(DraggableItem*, IDragTarget*, engine::Vector3)>;
    using Ptr = std::shared_ptr<AwaitItemPlacementNode>;

    explicit AwaitItemPlacementNode(DragItemGameController* gameController)
        : gameController_(gameController) {}
    ~AwaitItemPlacementNode() override;

    template <typename... I>
    Ptr Items(I*... items) {
        (items_.push_back(items), ...);
        return shared_from_this();
    }
    Ptr ItemsList(const std::vector<DraggableItem*>& items);
    template <typename... T>
    Ptr Targets(T*... targets) {
        (targets_.push_back(static_cast<IDragTarget*>(targets)), ...);
        return shared_from_this();
    }
    Ptr OwnTarget(std::shared_ptr<IDragTarget> target);
    Ptr ConsumeItem(bool consume);
    Ptr CanBeHint(bool value);
    Ptr OnCorrectPlacement(PlacementHandler handler);
    Ptr OnWrongPlacement(PlacementHandler handler);
    Ptr OnAnyPlacement(PlacementHandler handler);

    bool HandleItemDrop(DraggableItem* item, const std::vector<IDragTarget*>& targets,
                        engine::Vector3 dropPosition) override;
    std::string IconPath() const override;
    bool IsComplete() const { return actionComplete_; }

protected:
    void OnInit() override;
    // No items raises "No draggable items added.".
    void OnStart() override;
    bt::TaskStatus OnUpdate() override;
    void OnExit() override;

private:
    void Unregister();

    engine::Ref<DragItemGameController> gameController_;
    std::vector<DraggableItem*> items_;
    std::vector<IDragTarget*> targets_;
    std::vector<std::shared_ptr<IDragTarget>> ownedTargets_;
    PlacementHandler onCorrectPlacement_, onWrongPlacement_, onAnyPlacement_;
    bool consumeItemOnPlacement_ = true;
    bool canBeHint_ = true;
    bool actionComplete_ = false;
    bool registered_ = false;
};

}  // namespace game
