/*
 * Keeps the list in memory and leaves storage to a derived class through SaveList and LoadList.
 * Mutators validate the index or item, change list_, then call SaveBackedList, which stores the
 * list and notifies. Reads use only the copy in memory, so changes made elsewhere in the store
 * show up after Refresh.
 */
#pragma once
// A mutable list persisted as a whole: every change saves the whole list and then raises OnChange.
// Loading never raises OnChange.
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "game/Utils/ElementRead.h"
#include "platform/engine/Errors.h"

namespace game {

template <typename T>
class PersistentList {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    // Receives the whole list after the change, with no hint of which element changed.
    std::function<void(const std::vector<T>&)> OnChange;

    virtual ~PersistentList() = default;
    PersistentList(const PersistentList&) = delete;
    PersistentList& operator=(const PersistentList&) = delete;

    // Read only; writes go through Set, which saves and raises OnChange.
    virtual ElementRead<T> operator[](int index) const {
        CheckIndex(index);
        return list_[static_cast<size_t>(index)];
    }
    virtual void Set(int index, const T& value) {
        CheckIndex(index);
        // Checked before the assignment, so a refused item leaves both the list and the store as
        // they were. Setting an equal value still saves and notifies.
        CheckItem(value);
        list_[static_cast<size_t>(index)] = value;
        SaveBackedList();
    }
    virtual int IndexOf(const T& item) const {
        auto it = std::find(list_.begin(), list_.end(), item);
        // Gives the first match when the list holds duplicates, and -1 when there is none.
        return it == list_.end() ? -1 : static_cast<int>(it - list_.begin());
    }
    virtual void Insert(int index, const T& item) {
        // Unlike CheckIndex, this allows index == Count(): with 3 items, index 3 appends and index
        // 4 throws.
        if (index < 0 || index > Count())
            throw engine::ArgumentOutOfRangeException("index",
                                                      "Index must be within the bounds of the List.");
        CheckItem(item);
        list_.insert(list_.begin() + index, item);
        SaveBackedList();
    }
    virtual void RemoveAt(int index) {
        CheckIndex(index);
        list_.erase(list_.begin() + index);
        SaveBackedList();
    }
    virtual int Count() const { return static_cast<int>(list_.size()); }
    virtual bool IsReadOnly() const { return false; }
    virtual void Add(const T& item) {
        CheckItem(item);
        list_.push_back(item);
        SaveBackedList();
    }
    virtual void Clear() {
        // Clearing an empty list neither saves nor raises OnChange.
        if (list_.empty()) return;
        list_.clear();
        SaveBackedList();
    }
    virtual bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    virtual void CopyTo(std::vector<T>& array, int arrayIndex) const {
        if (arrayIndex < 0) throw engine::ArgumentOutOfRangeException("arrayIndex");
        // The min keeps the unsigned subtraction from wrapping. An array of 5 with arrayIndex 3
        // has room for 2 items; with arrayIndex 8 the room is 5 - 5 = 0 instead of a huge number.
        if (array.size() - std::min(array.size(), static_cast<size_t>(arrayIndex)) < list_.size())
            throw engine::ArgumentException(
                "Destination array was not long enough. Check the destination index, length, and the array's "
                "lower bounds.",
                "destinationArray");
        std::copy(list_.begin(), list_.end(), array.begin() + arrayIndex);
    }
    // Saves only when an element was removed.
    virtual bool Remove(const T& item) {
        // Only the first match goes; later duplicates stay.
        auto it = std::find(list_.begin(), list_.end(), item);
        if (it == list_.end()) return false;
        list_.erase(it);
        SaveBackedList();
        return true;
    }
    const_iterator begin() const { return list_.begin(); }
    const_iterator end() const { return list_.end(); }

    void AddRange(const std::vector<T>& items) {
        // All items are checked before any is added, so one refused item rejects the whole batch.
        // One save and one OnChange then cover the batch, even an empty one.
        for (const T& item : items) CheckItem(item);
        list_.insert(list_.end(), items.begin(), items.end());
        SaveBackedList();
    }

    const std::vector<T>& Refresh() {
        LoadBackedList();
        // This is a reference to the live list, so later changes show through it.
        return list_;
    }

    const std::vector<T>& List() const { return list_; }

protected:
    // Nothing is loaded here, because a base constructor cannot reach a derived LoadList. The
    // derived class has to call LoadBackedList itself, or a caller Refresh; until then the list is
    // empty.
    PersistentList() = default;

    virtual void SaveList(const std::vector<T>& list) = 0;
    // Raises for an item the store cannot keep, before the list changes; every item passes here.
    virtual void CheckItem(const T&) const {}
    // The stored list, or none to keep the current one.
    virtual std::optional<std::vector<T>> LoadList() = 0;

    void SaveBackedList() {
        // Saving precedes the notification, so if SaveList throws, OnChange is not raised, though
        // list_ already holds the change.
        SaveList(list_);
        if (OnChange) OnChange(list_);
    }
    void LoadBackedList() {
        // A stored but empty list does replace the current one; only a missing value keeps it.
        if (auto loaded = LoadList()) list_ = std::move(*loaded);
    }

private:
    void CheckIndex(int index) const {
        if (index < 0 || index >= Count())
            throw engine::ArgumentOutOfRangeException(
                "index",
                "Index was out of range. Must be non-negative and less than the size of the collection.");
    }

    std::vector<T> list_;
};

}  // namespace game
