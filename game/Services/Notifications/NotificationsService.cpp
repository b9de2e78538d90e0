/*
 * Passes notification requests on to a platform controller that Init creates, so requests made
 * before Init are silently dropped.
 */
#include "game/Services/Notifications/NotificationsService.h"

#include "game/Services/Notifications/PlatformControllers/AndroidNotificationsController.h"

namespace game {

// The channel is registered and old notifications are cancelled before the caller can schedule
// anything; calling Init again later would cancel whatever was planned in between.
void NotificationsService::Init() {
    notificationsController_ = std::make_unique<AndroidNotificationsController>();
    notificationsController_->InitPlatform();
    notificationsController_->RemoveScheduledNotifications();
}

void NotificationsService::ScheduleNotification(const std::string& title, const std::string& body,
                                                float hoursDelay, const std::string& data, int id) {
    if (notificationsController_)
        notificationsController_->ScheduleNotification(title, body, hoursDelay, data, id);
}

void NotificationsService::TryRequestAuthorization() {
    if (notificationsController_) notificationsController_->TryRequestAuthorization();
}

}  // namespace game
