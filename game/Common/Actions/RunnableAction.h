#pragma once
// Runs a callback on its first act and is done.
#include <functional>

#include "game/Common/Actions/IAction.h"

namespace game {

class RunnableAction : public IAction {
public:
    explicit RunnableAction(std::function<void()> action) : action(std::move(action)) {}
    void OnBegin() override {}
    void OnEnd() override {}
    bool Act(float) override {
        if (action) action();
        return true;
    }
    void Restart() override {}

    std::function<void()> action;
};

}  // namespace game
