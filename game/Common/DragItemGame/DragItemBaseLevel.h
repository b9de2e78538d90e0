#pragma once
// The root component of every puzzle level template and the base of the puzzle scripts. Items and
// targets are child objects of the level, set in the template. The controller calls Init right
// after making the level; the script's start step (the engine's, before the first frame) builds
// the puzzle.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace game {

class AwaitItemPlacementAction;
class DragItemGameController;
class DraggableItem;

class DragItemBaseLevel : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "DragItemBaseLevel";

    std::string taskText = "<not_defined>";

    virtual void Init(DragItemGameController* gameController);
    const std::string& TaskText() const { return taskText; }
    DragItemGameController* GameController() const { return gameController_.Get(); }

    // Consumes the item and has the controller rebuild its target list.
    void ConsumeItem(DraggableItem* item);
    // An await step for throwing the item away off the level's rectangle.
    std::shared_ptr<AwaitItemPlacementAction> AwaitItemDiscard(DraggableItem* dragItem);

    void Serialize(engine::Fields& f) override;

protected:
    engine::Ref<DragItemGameController> gameController_;
};

}  // namespace game
