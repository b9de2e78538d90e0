#pragma once
// Steps side by side: all advance in the same tick; done in the tick the last one finishes.
// Finished entries are cleared, so the steps run only once even after a restart.
#include <vector>

#include "game/Common/Actions/IAction.h"

namespace game {

class ParallelAction : public IAction {
public:
    explicit ParallelAction(std::vector<ActionPtr> actions) : actions(std::move(actions)) {}
    template <typename... A>
    static std::shared_ptr<ParallelAction> Of(A... a) {
        return std::make_shared<ParallelAction>(std::vector<ActionPtr>{std::move(a)...});
    }

    void OnBegin() override;
    void OnEnd() override;
    bool Act(float delta) override;
    void Restart() override;

    std::vector<ActionPtr> actions;
    bool complete = false;
};

}  // namespace game
