/*
 * Gives notification statuses and permission states fixed names. The service's file stores the
 * permission by this name and looks it up again on load, so a file holding a name since changed
 * here loads as NotRequested.
 */
#include "platform/notifications/Notification.h"

namespace notifications {

const char* ToString(NotificationStatus s) {
    switch (s) {
        case NotificationStatus::Unavailable:
            return "Unavailable";
        case NotificationStatus::Unknown:
            return "Unknown";
        case NotificationStatus::Scheduled:
            return "Scheduled";
        case NotificationStatus::Delivered:
            return "Delivered";
    }
    return "Unknown";
}

const char* ToString(PermissionStatus s) {
    switch (s) {
        case PermissionStatus::NotRequested:
            return "NotRequested";
        case PermissionStatus::Allowed:
            return "Allowed";
        case PermissionStatus::Denied:
            return "Denied";
        case PermissionStatus::DeniedDontAskAgain:
            return "DeniedDontAskAgain";
    }
    // Reached only by a value outside the enumerators.
    return "NotRequested";
}

}  // namespace notifications
