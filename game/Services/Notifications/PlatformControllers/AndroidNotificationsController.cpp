/*
 * Turns the game's reminders into notifications of the phone. The constructor only fills in the
 * channel; InitPlatform hands it to the notification center, and scheduling then refers to it by
 * id. The data string given to ScheduleNotification travels with the notification and comes back
 * through GetLastRespondedNotificationData.
 */
#include "game/Services/Notifications/PlatformControllers/AndroidNotificationsController.h"

#include "platform/notifications/Notification.h"
#include "platform/notifications/NotificationCenter.h"

namespace game {

AndroidNotificationsController::AndroidNotificationsController() {
    channel.id = CHANNEL_ID;
    channel.name = "Game Events";
    channel.description = "Zumbleroo Notifications";
    channel.importance = notifications::Importance::Default;
    channel.canBypassDnd = false;
    channel.canShowBadge = false;
    channel.enableLights = false;
    channel.enableVibration = false;
    channel.vibrationPattern.clear();
    channel.lockScreenVisibility = notifications::LockScreenVisibility::Private;
}

// Has to run before the first ScheduleNotification, since Android can drop a notification whose
// channel was never registered.
void AndroidNotificationsController::InitPlatform() {
    notifications::NotificationCenter::RegisterNotificationChannel(channel);
}

void AndroidNotificationsController::ScheduleNotification(const std::string& title, const std::string& body,
                                                          float hoursDelay, const std::string& data, int id) {
    notifications::Notification n;
    n.title = title;
    n.text = body;
    n.smallIcon = SMALL_ICON;
    n.largeIcon = LARGE_ICON;
    // The delay counts from this call: 1.5 hours asked for at 10:00 fires at 11:30.
    n.fireTime = notifications::NotificationCenter::Now().AddHours(hoursDelay);
    n.shouldAutoCancel = true;
    n.intentData = data;
    // Any id other than 0, negative ones included, is used exactly as given.
    if (id != 0)
        notifications::NotificationCenter::SendNotificationWithExplicitID(n, channel.id, id);
    else
        notifications::NotificationCenter::SendNotification(n, channel.id);
}

void AndroidNotificationsController::RemoveScheduledNotifications() {
    notifications::NotificationCenter::CancelAllNotifications();
}

std::optional<std::string> AndroidNotificationsController::GetLastRespondedNotificationData() {
    auto intent = notifications::NotificationCenter::GetLastNotificationIntent();
    // No value means that there is no notification intent, which is different from a notification
    // whose data is empty.
    if (!intent) return std::nullopt;
    return intent->notification.intentData;
}

}  // namespace game
