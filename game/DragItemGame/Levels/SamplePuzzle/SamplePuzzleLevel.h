#pragma once
// The framework's own small puzzle: put the key in the lock and the coin in the jar, in either
// order, then throw the apple core away.
#include "game/Common/DragItemGame/DragItemBehaviorTreeLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"

namespace game {

class SamplePuzzleLevel : public DragItemBehaviorTreeLevel {
public:
    static constexpr const char* TYPE_NAME = "SamplePuzzleLevel";

    engine::Ref<DraggableItem> key;
    engine::Ref<DraggableItem> coin;
    engine::Ref<DraggableItem> apple;
    engine::Ref<DragTarget> lock;
    engine::Ref<DragTarget> jar;

    void Serialize(engine::Fields& f) override;

protected:
    bt::TaskPtr PrepareScript() override;
};

}  // namespace game
