#pragma once
// A step that wraps another: begin, end and restart go to the inner step; Act asks Delegate.
#include "game/Common/Actions/IAction.h"

namespace game {

class DelegateAction : public IAction {
public:
    explicit DelegateAction(ActionPtr action) : action(std::move(action)) {}
    void OnBegin() override {
        if (action) action->OnBegin();
    }
    void OnEnd() override {
        if (action) action->OnEnd();
    }
    bool Act(float delta) override { return Delegate(delta); }
    void Restart() override {
        if (action) action->Restart();
    }

    ActionPtr action;

protected:
    virtual bool Delegate(float delta) = 0;
};

}  // namespace game
