#pragma once
// A fixed-capacity ring buffer. Pushing onto a full queue drops an element: the front one for
// PushBack, the back one for PushFront.
#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "game/Utils/ElementRead.h"
#include "platform/engine/Errors.h"

namespace game {

template <typename T>
class CircularQueue {
public:
    explicit CircularQueue(int maxSize) {
        if (maxSize < 1) throw engine::ArgumentOutOfRangeException("maxSize");
        array_.assign(static_cast<size_t>(maxSize), T{});
        startIdx_ = maxSize / 2;
    }

    void Clear() {
        std::fill(array_.begin(), array_.end(), T{});
        startIdx_ = 0;
        itemCount_ = 0;
    }

    int MaxSize() const { return static_cast<int>(array_.size()); }
    int Length() const { return itemCount_; }

    // The default value when empty.
    T First() const { return itemCount_ == 0 ? T{} : array_[ComputeBackingArrayIdx(0)]; }
    T Last() const { return itemCount_ == 0 ? T{} : array_[ComputeBackingArrayIdx(itemCount_ - 1)]; }

    // Element idx counted from the front; outside 0 to Length - 1 raises "Index: {0}, array
    // size: {1}" with the capacity.
    T Get(int idx) const {
        CheckIndex(idx);
        return array_[ComputeBackingArrayIdx(idx)];
    }
    void Set(int idx, const T& value) {
        CheckIndex(idx);
        array_[ComputeBackingArrayIdx(idx)] = value;
    }
    // Read only; writes go through Set.
    ElementRead<T> operator[](int idx) const {
        CheckIndex(idx);
        return array_[ComputeBackingArrayIdx(idx)];
    }

    void PushBack(const T& value) {
        array_[ComputeBackingArrayIdx(itemCount_)] = value;
        if (itemCount_ == MaxSize())
            startIdx_ = PosMod(startIdx_ + 1, MaxSize());
        else
            ++itemCount_;
    }

    void PushFront(const T& value) {
        startIdx_ = PosMod(startIdx_ - 1, MaxSize());
        array_[static_cast<size_t>(startIdx_)] = value;
        if (itemCount_ < MaxSize()) ++itemCount_;
    }

private:
    void CheckIndex(int idx) const {
        if (idx < 0 || idx >= itemCount_)
            throw engine::IndexOutOfRangeException(fmt::format("Index: {}, array size: {}", idx, MaxSize()));
    }
    size_t ComputeBackingArrayIdx(int idx) const {
        return static_cast<size_t>(PosMod(idx + startIdx_, MaxSize()));
    }
    static int PosMod(int x, int m) {
        if (m == 0) return x;
        const int r = x % m;
        return r < 0 ? r + m : r;
    }

    std::vector<T> array_;
    int startIdx_ = 0;
    int itemCount_ = 0;
};

}  // namespace game
