#pragma once
// Plans the game's local reminders for the next two weeks, from the current moment, each time the
// game starts: twice a day at 10 and 20 o'clock for 15 days, and Thursday and Friday afternoons of
// this week and the next, each with a random text variant of the configuration. No variants means
// local notifications are off.
#include <memory>
#include <vector>

#include "game/Config/NotificationData.h"
#include "game/Services/Notifications/NotificationsService.h"

namespace game {

class NotificationsManager {
public:
    static constexpr const char* ALREADY_INITIALIZED = "NotificationsManager was already initialized.";
    static constexpr const char* NOT_INITIALIZED_WARNING =
        "Notification manager is not initialized. If you haven't started the game from the Loader scene, "
        "just "
        "ignore this message.";
    static constexpr const char* FIXED_DATA = "fixed";

    // Makes the manager of this process, which replans at once; a second call raises.
    static void Init();
    // The manager; made (with a warning) when Init was never called.
    static NotificationsManager& Instance();

    bool HasValidData() const { return !notificationVariants_.empty(); }
    void ScheduleNotifications();
    void TryRequestAuthorization();
    void SetFixedNotifications();
    void SetRandomNotificationFromData(int hourDelay);

    // The whole-hour delays of the fixed plan at local hour `hour` (0 to 23) of weekday `weekday`
    // (Sunday 0 to Saturday 6), in planning order; delays below 1 hour are left out.
    static std::vector<int> PlanFixedNotificationDelays(int hour, int weekday);

    NotificationsManager();

private:
    struct Holder {
        std::unique_ptr<NotificationsManager> instance;
    };
    static Holder& Slot();

    NotificationsService notificationsService_;
    std::vector<NotificationData> notificationVariants_;
};

}  // namespace game
