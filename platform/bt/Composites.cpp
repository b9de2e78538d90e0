/*
 * Combines the results of child tasks into one status. Sequence and the two selectors share
 * RunInOrder and differ in the status that moves them on; Parallel instead remembers which
 * children have succeeded. Progress lives in members between ticks, and ClearProgress wipes it.
 */
#include "platform/bt/Composites.h"

#include <algorithm>
#include <numeric>

namespace bt {

namespace {
TaskStatus Run(TaskPtr& t) {
    // An empty slot counts as a failed child: it fails a Sequence, while a Selector moves past it.
    return t ? t->Update() : TaskStatus::Failure;
}
}  // namespace

TaskStatus CompositeBase::RunInOrder(TaskStatus passOn, const std::vector<size_t>* order) {
    UpdateTicks();
    const size_t count = children_.size();
    while (index_ < static_cast<int>(count)) {
        const size_t i = order ? (*order)[static_cast<size_t>(index_)] : static_cast<size_t>(index_);
        const TaskStatus s = Run(children_[i]);
        // index_ is left on the deciding child. If child 0 succeeds and child 1 returns Continue,
        // a Sequence stores 1 and begins there next tick. With no children the loop is skipped and
        // the result is passOn.
        if (s != passOn) return Finish(s);
        ++index_;
    }
    return Finish(passOn);
}

TaskStatus Sequence::Update() {
    return RunInOrder(TaskStatus::Success, nullptr);
}

TaskStatus Selector::Update() {
    return RunInOrder(TaskStatus::Failure, nullptr);
}

TaskStatus SelectorRandom::Update() {
    // After a change in the number of children, the old order could hold indices outside
    // children_, so a new one is drawn.
    if (index_ == 0 || order_.size() != children_.size()) {
        order_.resize(children_.size());
        std::iota(order_.begin(), order_.end(), size_t{0});
        std::shuffle(order_.begin(), order_.end(), rng_);
        index_ = 0;
    }
    return RunInOrder(TaskStatus::Failure, &order_);
}

TaskStatus Parallel::Update() {
    UpdateTicks();
    succeeded_.resize(children_.size(), false);
    bool failed = false;
    bool all = true;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (succeeded_[i]) continue;
        const TaskStatus s = Run(children_[i]);
        if (s == TaskStatus::Success)
            succeeded_[i] = true;
        else
            all = false;
        // A failure does not cut the loop short; the remaining children still get their update
        // this tick.
        if (s == TaskStatus::Failure) failed = true;
    }
    if (failed || all) {
        // Children that returned Continue may still be running, so all are ended, including those
        // that finished earlier. With no children, all stays true and the result is Success.
        for (auto& c : children_)
            if (c) c->End();
        return Finish(failed ? TaskStatus::Failure : TaskStatus::Success);
    }
    return Finish(TaskStatus::Continue);
}

void Parallel::ClearProgress() {
    CompositeBase::ClearProgress();
    succeeded_.assign(children_.size(), false);
}

}  // namespace bt
