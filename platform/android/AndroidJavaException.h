#pragma once
// What a failing static Java call raises on the C++ side.
#include <stdexcept>
#include <string>

namespace android {

class AndroidJavaException : public std::runtime_error {
public:
    explicit AndroidJavaException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace android
