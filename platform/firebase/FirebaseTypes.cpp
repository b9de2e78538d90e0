/*
 * Turns dependency statuses and log levels into the text of their enumerators, and status text
 * back into a status. Parsing keeps no second table of strings: it compares the text with what
 * ToString gives for each listed status, so both directions share one spelling.
 */
#include "platform/firebase/FirebaseTypes.h"

namespace firebase {

namespace {
// A status missing from this list would still print through ToString but could never be parsed.
constexpr DependencyStatus ALL_STATUSES[] = {
    DependencyStatus::Available,
    DependencyStatus::UnavailableDisabled,
    DependencyStatus::UnavailableInvalid,
    DependencyStatus::UnavailableMissing,
    DependencyStatus::UnavailablePermission,
    DependencyStatus::UnavailableUpdaterequired,
    DependencyStatus::UnavailableUpdating,
    DependencyStatus::UnavailableOther,
};
}

const char* ToString(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "UnavailableOther";
}

bool ParseDependencyStatus(const std::string& text, DependencyStatus& out) {
    for (DependencyStatus s : ALL_STATUSES) {
        // The match is exact, including case: "available" finds nothing, so out stays untouched
        // and the result is false.
        if (text == ToString(s)) {
            out = s;
            return true;
        }
    }
    return false;
}

const char* ToString(LogLevel l) {
    switch (l) {
        case LogLevel::Verbose:
            return "Verbose";
        case LogLevel::Debug:
            return "Debug";
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Assert:
            return "Assert";
    }
    return "Info";
}

}  // namespace firebase
