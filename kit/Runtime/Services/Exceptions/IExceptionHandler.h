/*
 * Separates noticing an error from reporting it; the time passed is when the line arrived, not
 * when it is handled.
 */
#pragma once
#include <chrono>
#include <string>

namespace kit {

class IExceptionHandler {
public:
    virtual ~IExceptionHandler() = default;
    virtual void HandleError(const std::string& condition, const std::string& stackTrace,
                             std::chrono::system_clock::time_point time) = 0;
};

}  // namespace kit
