/*
 * Turns channel importance and lock-screen visibility into names and back, chiefly for the
 * service's JSON file.
 */
#include "platform/notifications/NotificationChannel.h"

namespace notifications {

const char* ToString(Importance i) {
    switch (i) {
        case Importance::None:
            return "None";
        case Importance::Low:
            return "Low";
        case Importance::Default:
            return "Default";
        case Importance::High:
            return "High";
    }
    // A number without an enumerator, such as 1, ends up here.
    return "Default";
}

// Tries each enumerator's ToString, so both directions share one spelling. The match is exact:
// "High" is found, "high" gives nullopt. A new enumerator must join this list too, or its name is
// not recognised.
std::optional<Importance> ImportanceFromString(const std::string& s) {
    for (Importance i : {Importance::None, Importance::Low, Importance::Default, Importance::High})
        if (s == ToString(i)) return i;
    return std::nullopt;
}

const char* ToString(LockScreenVisibility v) {
    switch (v) {
        case LockScreenVisibility::Secret:
            return "Secret";
        case LockScreenVisibility::Private:
            return "Private";
        case LockScreenVisibility::Public:
            return "Public";
    }
    return "Public";
}

std::optional<LockScreenVisibility> LockScreenVisibilityFromString(const std::string& s) {
    for (LockScreenVisibility v :
         {LockScreenVisibility::Secret, LockScreenVisibility::Private, LockScreenVisibility::Public})
        if (s == ToString(v)) return v;
    return std::nullopt;
}

}  // namespace notifications
