#pragma once
// Reads the platform's JSON records member by member. With a member-error handler, a member of the
// wrong type is handed to it and skipped, so it keeps its default; without one, it raises
// std::runtime_error and the whole record fails.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/JsonValue.h"

namespace kit {

class PlinquoJsonReader {
    template <typename T>
    struct IsOptional : std::false_type {};
    template <typename T>
    struct IsOptional<std::optional<T>> : std::true_type {};

public:
    using ErrorHandler = std::function<void(const std::string& message)>;

    explicit PlinquoJsonReader(ErrorHandler onMemberError = {}) : onMemberError_(std::move(onMemberError)) {}

    // An object member of the record's path; null members count as absent.
    template <typename T>
    void Read(const nlohmann::json& obj, const char* name, T& value, const std::string& path) const {
        auto it = obj.find(name);
        if (it == obj.end() || it->is_null()) return;
        try {
            if constexpr (IsOptional<T>::value)
                value = engine::JsonValue<typename T::value_type>(*it);
            else
                value = engine::JsonValue<T>(*it);
        } catch (const std::exception& e) {
            Fail(path + "." + name, e.what());
        }
    }
    // Whether obj[name] is an object to descend into; a member of another type is an error.
    const nlohmann::json* Object(const nlohmann::json& obj, const char* name, const std::string& path) const;
    const nlohmann::json* Array(const nlohmann::json& obj, const char* name, const std::string& path) const;

    void Fail(const std::string& path, const std::string& what) const;

private:
    ErrorHandler onMemberError_;
};

}  // namespace kit
