/*
 * Turns the value held by a JavaValue variant into plain text, choosing the format by the held
 * type.
 */
#include "platform/android/JavaValue.h"

#include <fmt/format.h>

namespace android {

std::string ToString(const JavaValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        // Gives the shortest text that reads back the same, so 0.5 is "0.5", not "0.500000".
        std::string operator()(double d) const { return fmt::format("{}", d); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace android
