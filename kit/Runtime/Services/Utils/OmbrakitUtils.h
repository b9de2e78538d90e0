#pragma once
// Small helpers of the kit.
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/engine/Fields.h"

namespace kit {

class OmbrakitUtils {
public:
    // A new T from a JSON object text, fields matched by name over T's code defaults; none when
    // the text is not a JSON object or a member does not convert.
    template <typename T>
    static std::optional<T> FromJson(const std::string& text) {
        nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
        T value;
        try {
            engine::Fields f(engine::Fields::Mode::Read, doc, nullptr);
            value.Serialize(f);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        return value;
    }

    static const char* PlatformName() { return "android"; }
};

// Whether the app's window is the active one; always, on this platform.
class ApplicationUtils {
public:
    static bool IsUIApplicationStateActive() { return true; }
};

}  // namespace kit
