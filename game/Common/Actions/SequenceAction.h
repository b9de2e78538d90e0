#pragma once
// Steps one after another. The next step begins in the tick in which the previous one finishes
// and is first acted in the following tick, so every step takes at least one tick.
#include <vector>

#include "game/Common/Actions/IAction.h"

namespace game {

class SequenceAction : public IAction {
public:
    explicit SequenceAction(std::vector<ActionPtr> actions) : actions(std::move(actions)) {}
    template <typename... A>
    static std::shared_ptr<SequenceAction> Of(A... a) {
        return std::make_shared<SequenceAction>(std::vector<ActionPtr>{std::move(a)...});
    }

    // An empty sequence raises the index-out-of-range error here.
    void OnBegin() override;
    void OnEnd() override;
    bool Act(float delta) override;
    void Restart() override;
    // Advances the index and begins the step there.
    void MoveToNextAction();

    std::vector<ActionPtr> actions;
    int index = -1;
};

}  // namespace game
