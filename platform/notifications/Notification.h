#pragma once
// One local notification: what it shows, when it fires and what it hands back to the application
// when the user opens it.
#include <string>

#include "platform/notifications/DateTime.h"

namespace notifications {

enum class NotificationStatus { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };
const char* ToString(NotificationStatus s);

enum class PermissionStatus { NotRequested = 0, Allowed = 1, Denied = 2, DeniedDontAskAgain = 3 };
const char* ToString(PermissionStatus s);

class Notification {
public:
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
    bool shouldAutoCancel = false;  // removed from the tray when the user opens it
    std::string intentData;

    bool operator==(const Notification&) const = default;
};

}  // namespace notifications
