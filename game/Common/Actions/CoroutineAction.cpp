#include "game/Common/Actions/CoroutineAction.h"

namespace game {

CoroutineAction::~CoroutineAction() {
    Drop();
}

void CoroutineAction::Drop() {
    if (routine_) routine_.destroy();
    routine_ = {};
}

void CoroutineAction::OnBegin() {
    Drop();
    if (producer_) routine_ = producer_().Release();
}

bool CoroutineAction::Act(float) {
    if (!routine_ || routine_.done()) return true;
    // A nested routine runs first, one step per act, in place of its parent.
    auto& promise = routine_.promise();
    if (promise.child && !promise.child.done()) {
        promise.child.resume();
        if (!promise.child.done()) return false;
        promise.child.destroy();
        promise.child = {};
    }
    routine_.resume();
    if (promise.error) std::rethrow_exception(promise.error);
    return routine_.done();
}

void CoroutineAction::Restart() {
    Drop();
}

}  // namespace game
