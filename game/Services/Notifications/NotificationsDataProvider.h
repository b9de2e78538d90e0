#pragma once
// The notification variants of the configuration.
#include <vector>

#include "game/Config/NotificationData.h"

namespace game {

class NotificationsDataProvider {
public:
    static bool HasValidData();
    static std::vector<NotificationData> ObtainNotificationVariants();
};

}  // namespace game
