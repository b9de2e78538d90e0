#pragma once
// Numbers read from files the game does not control (content, the data folder) into a C++ number
// type. A value the type cannot hold is a format error, never a conversion with undefined results.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "platform/engine/Errors.h"

namespace engine {

// `member` names the value in the message when given: "\"id\": number out of range (1e+20)".
template <typename T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) T
    JsonNumber(const nlohmann::json& j, const std::string& member = {}) {
    auto fail = [&](const char* what) {
        std::string message = member.empty() ? std::string(what) : "\"" + member + "\": " + what;
        if (j.is_number()) message += " (" + j.dump() + ")";
        throw FormatException(message);
    };
    if (!j.is_number()) fail("expected a number");
    if constexpr (std::is_integral_v<T>) {
        if (j.is_number_float()) {
            const double d = j.get<double>();
            // Both bounds are exact in double for every integer type up to 64 bits (the upper one
            // as 2^N, which is already out of range).
            if (!(d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                  d < std::ldexp(1.0, std::numeric_limits<T>::digits)))
                fail("number out of range");
            return static_cast<T>(d);
        }
        if (j.is_number_unsigned()) {
            if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                fail("number out of range");
        } else {
            const int64_t i = j.get<int64_t>();
            if (i < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                (i > 0 && static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
                fail("number out of range");
        }
        return j.get<T>();
    } else {
        const double d = j.get<double>();
        if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            fail("number out of range");
        return static_cast<T>(d);
    }
}

// The number under `key` of an object, or `fallback` when the key is absent.
template <typename T>
T JsonNumberOr(const nlohmann::json& object, const char* key, T fallback) {
    auto it = object.find(key);
    return it == object.end() ? fallback : JsonNumber<T>(*it, key);
}

}  // namespace engine
