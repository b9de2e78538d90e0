#pragma once
// A value passed to or returned from a static Java call: the Java types the kit's calls use.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace android {

using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string>;
using JavaArgs = std::vector<JavaValue>;

// A C++ argument as a Java value; text literals become Strings, never booleans.
inline JavaValue ToJava(const char* s) {
    return std::string(s ? s : "");
}
template <typename T>
JavaValue ToJava(T&& v) {
    return JavaValue(std::forward<T>(v));
}

// The value as the text a log or a test reads ("null", "true", "42", "abc").
std::string ToString(const JavaValue& value);

}  // namespace android
