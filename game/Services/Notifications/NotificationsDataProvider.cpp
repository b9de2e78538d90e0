/*
 * Hands out the local notification variants of the configuration, reading it on each call, and
 * counts a list that is not empty as valid data.
 */
#include "game/Services/Notifications/NotificationsDataProvider.h"

#include "game/Config/GameConfigWrapper.h"

namespace game {

bool NotificationsDataProvider::HasValidData() {
    return !ObtainNotificationVariants().empty();
}

std::vector<NotificationData> NotificationsDataProvider::ObtainNotificationVariants() {
    return GameConfigWrapper::GetConfig().localNotifications;
}

}  // namespace game
