#pragma once
// The controller over the phone's local-notification service: one quiet channel for the game's
// reminders; the posting permission is not requested on this platform.
#include "game/Services/Notifications/PlatformControllers/INotificationsController.h"
#include "platform/notifications/NotificationChannel.h"

namespace game {

class AndroidNotificationsController : public INotificationsController {
public:
    static constexpr const char* CHANNEL_ID = "zb-game-events";
    static constexpr const char* SMALL_ICON = "icon_app_small";
    static constexpr const char* LARGE_ICON = "icon_app_large";

    AndroidNotificationsController();

    void InitPlatform() override;
    void TryRequestAuthorization() override {}
    void ScheduleNotification(const std::string& title, const std::string& body, float hoursDelay,
                              const std::string& data, int id) override;
    void RemoveScheduledNotifications() override;
    std::optional<std::string> GetLastRespondedNotificationData() override;

    const notifications::NotificationChannel& Channel() const { return channel; }

private:
    notifications::NotificationChannel channel;
};

}  // namespace game
