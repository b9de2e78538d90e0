#pragma once
// A notification channel as the phone's notification service keeps it: what the user sees in the
// system settings, and how notifications posted to it behave.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace notifications {

// The system's importance scale (1 is not used by the game's platform).
enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
const char* ToString(Importance i);
std::optional<Importance> ImportanceFromString(const std::string& s);

enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };
const char* ToString(LockScreenVisibility v);
std::optional<LockScreenVisibility> LockScreenVisibilityFromString(const std::string& s);

class NotificationChannel {
public:
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = true;
    std::vector<int64_t> vibrationPattern;  // milliseconds off, on, off...; empty: the default
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;

    bool operator==(const NotificationChannel&) const = default;
};

}  // namespace notifications
