#pragma once
// One cached value under one key. The store is read once at construction (and on RefreshValue);
// reads answer from the cache, and a set writes through (write and flush) only when the value
// changes.
#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace game {

namespace persistent_detail {
// Floats compare with NaN equal to NaN (and 0 equal to -0), so a NaN set twice writes once.
template <typename T>
bool SameValue(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>)
        return a == b || (std::isnan(a) && std::isnan(b));
    else
        return a == b;
}
}  // namespace persistent_detail

template <typename T>
class PersistentValue {
public:
    using Getter = std::function<T(const std::string& key, const T& defaultValue)>;
    using Setter = std::function<void(const std::string& key, const T& value)>;
    using Deleter = std::function<void(const std::string& key)>;

    std::string Key;
    T DefaultValue;
    std::function<void(const T&)> OnChange;

    PersistentValue(std::string key, T defaultValue, Getter getValue, Setter setValue, Deleter deleteValue)
        : Key(std::move(key)),
          DefaultValue(std::move(defaultValue)),
          getValue_(std::move(getValue)),
          setValue_(std::move(setValue)),
          deleteValue_(std::move(deleteValue)) {
        RefreshValue();
    }
    virtual ~PersistentValue() = default;
    PersistentValue(const PersistentValue&) = delete;
    PersistentValue& operator=(const PersistentValue&) = delete;

    T RefreshValue() {
        currentValue_ = getValue_(Key, DefaultValue);
        mustWrite_ = false;
        return currentValue_;
    }

    const T& GetValue() const { return currentValue_; }

    // Store write and flush, cache update, then OnChange; nothing at all when the value is the
    // cached one (unless the key was deleted since).
    bool SetValue(const T& value) {
        const bool same = persistent_detail::SameValue(value, currentValue_);
        if (same && !mustWrite_) return true;
        setValue_(Key, value);
        currentValue_ = value;
        mustWrite_ = false;
        if (!same && OnChange) OnChange(value);
        return true;
    }

    // Removes the key without flushing. The cache takes the default, which is what the store now
    // answers, and the next set writes whatever it is given: otherwise a set of the value cached
    // before the delete would be skipped and the key would stay absent.
    void Delete() {
        deleteValue_(Key);
        currentValue_ = DefaultValue;
        mustWrite_ = true;
    }

private:
    Getter getValue_;
    Setter setValue_;
    Deleter deleteValue_;
    T currentValue_{};
    bool mustWrite_ = false;
};

}  // namespace game
