#pragma once
// A notification the service holds: scheduled, shown in the tray, or the one the user last opened
// the application with.
#include <string>

#include "platform/notifications/Notification.h"

namespace notifications {

struct NotificationIntentData {
    int id = 0;
    std::string channel;
    Notification notification;
    bool operator==(const NotificationIntentData&) const = default;
};

}  // namespace notifications
