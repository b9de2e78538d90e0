#pragma once
// The static face of the phone's local-notification service, as the game's platform controller
// calls it. Everything goes to the running runtime's NotificationService.
#include <optional>
#include <string>
#include <vector>

#include "platform/notifications/NotificationChannel.h"
#include "platform/notifications/NotificationIntentData.h"

namespace notifications {

class NotificationCenter {
public:
    static void RegisterNotificationChannel(const NotificationChannel& channel);
    static std::optional<NotificationChannel> GetNotificationChannel(const std::string& id);
    static std::vector<NotificationChannel> GetNotificationChannels();
    static void DeleteNotificationChannel(const std::string& id);

    // The service assigns the id.
    static int SendNotification(const Notification& notification, const std::string& channelId);
    // Under an explicit id, replacing whatever had it.
    static int SendNotificationWithExplicitID(const Notification& notification, const std::string& channelId,
                                              int id);
    static NotificationStatus CheckScheduledNotificationStatus(int id);

    static void CancelNotification(int id);
    static void CancelScheduledNotification(int id);
    static void CancelDisplayedNotification(int id);
    static void CancelAllScheduledNotifications();
    static void CancelAllDisplayedNotifications();
    static void CancelAllNotifications();

    // The notification the application was opened with, or none.
    static std::optional<NotificationIntentData> GetLastNotificationIntent();

    static PermissionStatus RequestPermission();
    static PermissionStatus UserPermissionToPost();

    // The service's wall clock (see NotificationService::Now).
    static DateTime Now();
};

}  // namespace notifications
