#pragma once
// The device's local-notification service as the game's notification service drives it.
#include <optional>
#include <string>

namespace game {

class INotificationsController {
public:
    virtual ~INotificationsController() = default;

    virtual void InitPlatform() = 0;
    virtual void TryRequestAuthorization() = 0;
    // id 0: the notification service assigns one.
    virtual void ScheduleNotification(const std::string& title, const std::string& body, float hoursDelay,
                                      const std::string& data, int id) = 0;
    virtual void RemoveScheduledNotifications() = 0;
    virtual std::optional<std::string> GetLastRespondedNotificationData() = 0;
};

}  // namespace game
