/*
 * Loads every element through the getter at construction and answers reads from that cache.
 * SetValueAt compares with the cache, calls the setter, updates the cache and then raises
 * OnChange. Derived classes or callers supply the getter and setter, which decide how Key and the
 * index form the stored key.
 */
#pragma once
// A fixed number of cached values, each under its own key. Sets write through element by element,
// each changed element with its own flush and its own OnChange.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/Core/Prefs/PersistentValue.h"
#include "platform/engine/Errors.h"

namespace game {

template <typename T>
class PersistentArray {
public:
    using Getter = std::function<T(const std::string& key, int index, const T& defaultValue)>;
    using Setter = std::function<void(const std::string& key, int index, const T& value)>;

    std::string Key;
    const int Size;
    T DefaultValue;
    std::function<void(int index, const T& value)> OnChange;

    PersistentArray(std::string key, int size, T defaultValue, Getter getElement, Setter setElement)
        : Key(std::move(key)),
          Size(size < 0 ? 0 : size),
          DefaultValue(std::move(defaultValue)),
          getElement_(std::move(getElement)),
          setElement_(std::move(setElement)) {
        // Runs in the body, once Key, Size, the default and the getter are all in place.
        RefreshValues();
    }
    virtual ~PersistentArray() = default;
    PersistentArray(const PersistentArray&) = delete;
    PersistentArray& operator=(const PersistentArray&) = delete;

    const std::vector<T>& RefreshValues() {
        // Filled aside and moved in at the end, so a getter that throws leaves the old cache
        // whole. OnChange is not raised for values that differ after a reload.
        std::vector<T> values;
        values.reserve(static_cast<size_t>(Size));
        for (int i = 0; i < Size; ++i) values.push_back(getElement_(Key, i, DefaultValue));
        currentValues_ = std::move(values);
        return currentValues_;
    }

    // Returns by value because a std::vector<bool> has no real bool element to refer to.
    T GetValueAt(int index) const {
        CheckIndex(index);
        return currentValues_[static_cast<size_t>(index)];
    }

    bool SetValueAt(int index, const T& value) {
        CheckIndex(index);
        const auto i = static_cast<size_t>(index);
        // The cast turns the proxy that std::vector<bool> yields into a plain bool; without it
        // SameValue could not deduce one T from both arguments.
        if (persistent_detail::SameValue(value, static_cast<T>(currentValues_[i]))) return true;
        // The setter comes before the cache: if it throws, the cache keeps the old value and the
        // same set can be tried again.
        setElement_(Key, index, value);
        currentValues_[i] = value;
        if (OnChange) OnChange(index, value);
        return true;
    }

    void ResetValues() {
        // Elements whose cached value is already the default are skipped by SetValueAt, with no
        // write and no OnChange.
        for (int i = 0; i < Size; ++i) SetValueAt(i, DefaultValue);
    }

    int GetSize() const { return Size; }

private:
    void CheckIndex(int index) const {
        if (index < 0 || index >= Size) throw engine::IndexOutOfRangeException();
    }

    Getter getElement_;
    Setter setElement_;
    std::vector<T> currentValues_;
};

}  // namespace game
