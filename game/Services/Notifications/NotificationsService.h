#pragma once
// The game's notification service over its platform controller. Creating it readies the
// platform and cancels every notification of the application, so the plan is rebuilt each start.
#include <memory>
#include <string>

#include "game/Services/Notifications/PlatformControllers/INotificationsController.h"

namespace game {

class NotificationsService {
public:
    void Init();
    void ScheduleNotification(const std::string& title, const std::string& body, float hoursDelay,
                              const std::string& data, int id);
    void TryRequestAuthorization();

    INotificationsController* Controller() const { return notificationsController_.get(); }

private:
    std::unique_ptr<INotificationsController> notificationsController_;
};

}  // namespace game
