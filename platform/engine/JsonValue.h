#pragma once
// A value read from a JSON document the game does not control into a C++ type, strictly: a
// number goes through JsonNumber (no conversion with undefined results), a bool or a string must
// be one, containers are read element by element. A mismatch raises FormatException.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Errors.h"
#include "platform/engine/JsonNumber.h"

namespace engine {

template <typename T>
struct JsonValueCodec {
    static T Read(const nlohmann::json& j) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) throw FormatException("expected a boolean");
            return j.get<bool>();
        } else if constexpr (std::is_arithmetic_v<T>) {
            return JsonNumber<T>(j);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) throw FormatException("expected a string");
            return j.get<std::string>();
        } else {
            return j.get<T>();
        }
    }
};

template <typename T>
T JsonValue(const nlohmann::json& j) {
    return JsonValueCodec<T>::Read(j);
}

template <typename T>
struct JsonValueCodec<std::optional<T>> {
    static std::optional<T> Read(const nlohmann::json& j) {
        if (j.is_null()) return std::nullopt;
        return JsonValue<T>(j);
    }
};

template <typename T>
struct JsonValueCodec<std::vector<T>> {
    static std::vector<T> Read(const nlohmann::json& j) {
        if (!j.is_array()) throw FormatException("expected an array");
        std::vector<T> out;
        out.reserve(j.size());
        for (const auto& e : j) out.push_back(JsonValue<T>(e));
        return out;
    }
};

template <typename T>
struct JsonValueCodec<std::map<std::string, T>> {
    static std::map<std::string, T> Read(const nlohmann::json& j) {
        if (!j.is_object()) throw FormatException("expected an object");
        std::map<std::string, T> out;
        for (auto it = j.begin(); it != j.end(); ++it) out.emplace(it.key(), JsonValue<T>(it.value()));
        return out;
    }
};

}  // namespace engine
