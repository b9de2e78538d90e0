/*
 * Forwards each static call to the running runtime's NotificationService and keeps no state of its
 * own. Without a runtime the lookup throws InvalidOperationException, so even the queries need one
 * running.
 */
#include "platform/notifications/NotificationCenter.h"

#include "platform/notifications/NotificationService.h"

namespace notifications {

namespace {
// Looked up afresh on every call, so no reference to a service is held here from one runtime to
// the next.
NotificationService& S() {
    return NotificationService::Current();
}
}  // namespace

void NotificationCenter::RegisterNotificationChannel(const NotificationChannel& channel) {
    S().RegisterChannel(channel);
}
std::optional<NotificationChannel> NotificationCenter::GetNotificationChannel(const std::string& id) {
    return S().GetChannel(id);
}
// Returns a copy of the service's list, which later registrations and deletions do not change.
std::vector<NotificationChannel> NotificationCenter::GetNotificationChannels() {
    return S().Channels();
}
void NotificationCenter::DeleteNotificationChannel(const std::string& id) {
    S().DeleteChannel(id);
}

// An unregistered channel id raises ArgumentException, so the channel has to be registered first.
int NotificationCenter::SendNotification(const Notification& notification, const std::string& channelId) {
    return S().Schedule(notification, channelId);
}
int NotificationCenter::SendNotificationWithExplicitID(const Notification& notification,
                                                       const std::string& channelId, int id) {
    return S().Schedule(notification, channelId, id);
}
NotificationStatus NotificationCenter::CheckScheduledNotificationStatus(int id) {
    return S().StatusOf(id);
}

// Removes the id from the schedule and the tray alike; the next two calls each touch one of them.
void NotificationCenter::CancelNotification(int id) {
    S().Cancel(id);
}
void NotificationCenter::CancelScheduledNotification(int id) {
    S().CancelScheduled(id);
}
void NotificationCenter::CancelDisplayedNotification(int id) {
    S().CancelDisplayed(id);
}
void NotificationCenter::CancelAllScheduledNotifications() {
    S().CancelAllScheduled();
}
void NotificationCenter::CancelAllDisplayedNotifications() {
    S().CancelAllDisplayed();
}
void NotificationCenter::CancelAllNotifications() {
    S().CancelAll();
}

std::optional<NotificationIntentData> NotificationCenter::GetLastNotificationIntent() {
    return S().LastOpened();
}

// May change and save the permission, while UserPermissionToPost only reads it.
PermissionStatus NotificationCenter::RequestPermission() {
    return S().RequestPermission();
}
PermissionStatus NotificationCenter::UserPermissionToPost() {
    return S().Permission();
}

DateTime NotificationCenter::Now() {
    return S().Now();
}

}  // namespace notifications
