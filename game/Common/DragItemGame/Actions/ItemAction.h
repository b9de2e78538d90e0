#pragma once
// A step that does one thing to one item when it begins and is done on its first act.
#include "game/Common/Actions/IAction.h"

namespace game {

class DraggableItem;

class ItemAction : public IAction {
public:
    explicit ItemAction(DraggableItem* item) : item(item) {}
    void OnBegin() override {
        if (item) Apply(*item);
    }
    void OnEnd() override {}
    bool Act(float) override { return true; }
    void Restart() override {}

    DraggableItem* item;

protected:
    virtual void Apply(DraggableItem& item) = 0;
};

}  // namespace game
