#pragma once
// One step of an action sequence. A step is begun once, acted once per tick until it reports
// done, and ended once (when done, or when its parent is ended while it still runs).
#include <memory>

namespace game {

class IAction {
public:
    virtual ~IAction() = default;
    virtual void OnBegin() = 0;
    // Finished or abandoned: release what the step holds.
    virtual void OnEnd() = 0;
    // True when the step is done.
    virtual bool Act(float delta) = 0;
    // Back to the state before its first act.
    virtual void Restart() = 0;
};

using ActionPtr = std::shared_ptr<IAction>;

}  // namespace game
