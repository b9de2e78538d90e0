#pragma once
// Small helpers of the kit.
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/engine/Fields.h"
#include "platform/engine/JsonText.h"

namespace kit {

class OmbrakitUtils {
public:
    // A new T from a JSON object text, fields matched by name over T's code defaults; none when
    // the text is not a JSON object or a member does not convert.
    template <typename T>
    static std::optional<T> FromJson(const std::string& text) {
        nlohmann::json doc = engine::JsonText::Parse(text);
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
    // Reads the members of a JSON object over `value`, one by one: a member that does not convert
    // goes to `onError` by its dotted name and keeps its value.
    template <typename T>
    static void ReadMembers(const nlohmann::json& doc, T& value, const engine::Fields::MemberError& onError) {
        nlohmann::json copy = doc;
        engine::Fields f(engine::Fields::Mode::Read, copy, nullptr);
        f.SkipBadMembers(&onError);
        value.Serialize(f);
    }

    static const char* PlatformName() { return "android"; }
};

// Whether the app's window is the active one; always, on this platform.
class ApplicationUtils {
public:
    static bool IsUIApplicationStateActive() { return true; }
};

}  // namespace kit
