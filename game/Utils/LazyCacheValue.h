#pragma once
// A value computed on first read and kept until marked dirty.
#include <functional>
#include <utility>

namespace game {

template <typename T>
class LazyCacheValue {
public:
    explicit LazyCacheValue(std::function<T()> computeValue) : computeValue_(std::move(computeValue)) {}

    // The flag is cleared before computing, so a computation that reads its own cache gets the
    // previous value; a computation that throws leaves the value dirty, so the next read computes
    // again instead of answering the stale value.
    const T& Get() {
        if (!isDirty_) return value_;
        isDirty_ = false;
        try {
            value_ = computeValue_();
        } catch (...) {
            isDirty_ = true;
            throw;
        }
        return value_;
    }

    void SetDirty() { isDirty_ = true; }
    bool IsDirty() const { return isDirty_; }

private:
    std::function<T()> computeValue_;
    T value_{};
    bool isDirty_ = true;
};

}  // namespace game
