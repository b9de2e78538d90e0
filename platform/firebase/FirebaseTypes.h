#pragma once
#include <string>

namespace firebase {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* ToString(DependencyStatus s);
// The status named by its text; false when the text names none.
bool ParseDependencyStatus(const std::string& text, DependencyStatus& out);

enum class LogLevel { Verbose, Debug, Info, Warning, Error, Assert };
const char* ToString(LogLevel l);

}  // namespace firebase
