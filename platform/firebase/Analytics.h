#pragma once
// Firebase Analytics: events with a name and ordered parameters, each a text, a 64-bit float or
// a 64-bit integer.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace firebase {

class AnalyticsException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using ParameterValue = std::variant<std::string, double, int64_t>;

struct Parameter {
    std::string name;
    ParameterValue value;
    bool operator==(const Parameter&) const = default;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<Parameter> parameters;
    bool operator==(const AnalyticsEvent&) const = default;
};

class Analytics {
public:
    // Records the event with the running runtime's SDK and appends it to the analytics journal.
    // Raises AnalyticsException for an event the settings make fail.
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
};

}  // namespace firebase
