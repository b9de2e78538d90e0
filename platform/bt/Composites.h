#pragma once
// Composites. Each resumes at the child that returned Continue and starts from its first child
// again once it has returned Success or Failure.
//   Sequence: children in order within one tick while they succeed; the first Continue or
//             Failure ends the tick with that status; all succeeded: Success.
//   Selector: children in order while they fail; the first Success or Continue decides; all
//             failed: Failure.
//   SelectorRandom: a selector that shuffles its children each time it starts.
//   Parallel: each tick updates every child that has not yet succeeded; all succeeded: ends all
//             children, Success; a child failed this tick: ends all children, Failure; else
//             Continue.
#include <cstdint>
#include <random>
#include <vector>

#include "platform/bt/ParentTask.h"

namespace bt {

class CompositeBase : public ParentTaskBase {
public:
    int ChildIndex() const { return index_; }

protected:
    void ClearProgress() override { index_ = 0; }
    // Children from the current one while they return passOn; the first other status decides,
    // and passOn is the result when all returned it.
    TaskStatus RunInOrder(TaskStatus passOn, const std::vector<size_t>* order);
    int index_ = 0;
};

class Sequence : public CompositeBase {
public:
    TaskStatus Update() override;
};

class Selector : public CompositeBase {
public:
    TaskStatus Update() override;
};

class SelectorRandom : public CompositeBase {
public:
    explicit SelectorRandom(uint32_t seed = 0) : rng_(seed) {}
    TaskStatus Update() override;

private:
    std::mt19937 rng_;
    std::vector<size_t> order_;
};

class Parallel : public CompositeBase {
public:
    TaskStatus Update() override;

protected:
    void ClearProgress() override;

private:
    std::vector<bool> succeeded_;
};

}  // namespace bt
