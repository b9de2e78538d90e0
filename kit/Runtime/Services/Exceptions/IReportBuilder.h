/*
 * Makes a report of type T from an error's texts and time, returned by value so the caller owns
 * it.
 */
#pragma once
#include <chrono>
#include <string>

namespace kit {

template <typename T>
class IReportBuilder {
public:
    virtual ~IReportBuilder() = default;
    virtual T BuildReport(const std::string& condition, const std::string& stackTrace,
                          std::chrono::system_clock::time_point time) = 0;
};

}  // namespace kit
