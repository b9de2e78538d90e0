#pragma once
// A growable array persisted as a whole. Every set writes the whole array, with no equality test;
// slots never set read as the default item.
#include <string>
#include <utility>
#include <vector>

#include "game/Utils/CommonUtils.h"
#include "game/Utils/ElementRead.h"
#include "platform/engine/Errors.h"

namespace game {

template <typename T>
class PersistentArrayList {
public:
    static constexpr int GROW_EXTRA_INCREMENT = 0;

    virtual ~PersistentArrayList() = default;
    PersistentArrayList(const PersistentArrayList&) = delete;
    PersistentArrayList& operator=(const PersistentArrayList&) = delete;

    const std::vector<T>& ArrayList() const { return array_; }
    int Length() const { return static_cast<int>(array_.size()); }

    // Read only; writes go through Set, which saves.
    ElementRead<T> operator[](int index) const {
        CheckIndex(index);
        if (index >= Length()) return defaultItemValue_;
        return array_[static_cast<size_t>(index)];
    }

    // Grows the array to index + 1 when the index lies beyond it.
    void Set(int index, const T& value) {
        CheckIndex(index);
        if (index >= Length()) {
            const int oldLength = Length();
            array_ = CommonUtils::GrowArray(array_, index + 1 + GROW_EXTRA_INCREMENT);
            for (int i = oldLength; i < Length(); ++i) array_[static_cast<size_t>(i)] = defaultItemValue_;
        }
        array_[static_cast<size_t>(index)] = value;
        SaveData();
    }

    T TryGet(int index, const T& defaultValue) const {
        CheckIndex(index);
        if (index >= Length()) return defaultValue;
        return array_[static_cast<size_t>(index)];
    }

    // Back to the default item inside the array; beyond it nothing happens (no growth, no save).
    void ClearItem(int index) {
        CheckIndex(index);
        if (index >= Length()) return;
        array_[static_cast<size_t>(index)] = defaultItemValue_;
        SaveData();
    }

    void Clear() {
        array_.clear();
        ClearData();
    }

protected:
    explicit PersistentArrayList(T defaultItemValue) : defaultItemValue_(std::move(defaultItemValue)) {}

    virtual void SaveData() = 0;
    virtual void ReloadData() = 0;
    virtual void ClearData() = 0;

    T defaultItemValue_;
    std::vector<T> array_;

private:
    static void CheckIndex(int index) {
        if (index < 0) throw engine::ArgumentOutOfRangeException("index", index, "Index is out of range.");
    }
};

}  // namespace game
