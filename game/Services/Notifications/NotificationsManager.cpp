/*
 * Schedules a fixed plan of local reminders as soon as the manager is constructed. The constructor
 * loads the text variants, the plan is worked out as hour delays from the current hour and
 * weekday, and each delay gets a variant drawn at random. One manager is held per runtime, and an
 * empty variant list turns off both scheduling and the permission request.
 */
#include "game/Services/Notifications/NotificationsManager.h"

#include "game/Services/Notifications/NotificationsDataProvider.h"
#include "game/Utils/RandomUtils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"
#include "platform/notifications/NotificationCenter.h"

namespace game {

NotificationsManager::Holder& NotificationsManager::Slot() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("NotificationsManager needs a running engine::Runtime");
    return rt->GetService<Holder>();
}

void NotificationsManager::Init() {
    Holder& slot = Slot();
    // Instance may already have made the manager, in which case a later Init raises as well.
    if (slot.instance) throw engine::InvalidOperationException(ALREADY_INITIALIZED);
    slot.instance = std::make_unique<NotificationsManager>();
}

NotificationsManager& NotificationsManager::Instance() {
    Holder& slot = Slot();
    if (!slot.instance) {
        engine::Debug::LogWarning(NOT_INITIALIZED_WARNING);
        slot.instance = std::make_unique<NotificationsManager>();
    }
    return *slot.instance;
}

NotificationsManager::NotificationsManager() {
    notificationsService_.Init();
    notificationVariants_ = NotificationsDataProvider::ObtainNotificationVariants();
    engine::Debug::Log(std::string("NotificationsManager init status: ") +
                       (HasValidData() ? "OK" : "Disabled"));
    // Has to come last, since scheduling uses both the initialized service and the loaded
    // variants.
    ScheduleNotifications();
}

void NotificationsManager::ScheduleNotifications() {
    if (!HasValidData()) return;
    engine::Debug::Log("Scheduling fixed local notifications...");
    SetFixedNotifications();
}

void NotificationsManager::TryRequestAuthorization() {
    if (HasValidData()) notificationsService_.TryRequestAuthorization();
}

// On a Wednesday (3) at 12 o'clock the first daily delays are 8, 22 and 32, as 10 o'clock has
// passed and gives -2. The afternoons at 17 o'clock add 53 and 29 for this week and 221 and 197
// for the next.
std::vector<int> NotificationsManager::PlanFixedNotificationDelays(int hour, int weekday) {
    const int h = hour, d = weekday;
    std::vector<int> delays;
    auto plan = [&delays](int delay) {
        // Drops times that have passed or fall in the current hour, so the lines below need not
        // check the hour themselves.
        if (delay >= 1) delays.push_back(delay);
    };
    for (int k = 0; k < 15; ++k) {
        plan(10 - h + 24 * k);
        plan(20 - h + 24 * k);
    }
    // Skipped on Saturday (6), when this week's Friday is over. On a Friday after 17 o'clock the
    // delay is negative and plan drops it.
    if (d <= 5) plan(d == 5 ? 17 - h : (5 - d) * 24 + 17 - h);  // this Friday
    if (d <= 4) plan(d == 4 ? 17 - h : (4 - d) * 24 + 17 - h);  // this Thursday
    // 12 is Friday (5) plus 7 days, and 11 below is Thursday (4) plus 7.
    plan((12 - d) * 24 + 17 - h);                               // next Friday
    plan((11 - d) * 24 + 17 - h);                               // next Thursday
    return delays;
}

void NotificationsManager::SetFixedNotifications() {
    // Read once, so that the hour and the weekday belong to the same moment even around midnight.
    const notifications::DateTime now = notifications::NotificationCenter::Now();
    for (int delay : PlanFixedNotificationDelays(now.Hour(), static_cast<int>(now.GetDayOfWeek())))
        SetRandomNotificationFromData(delay);
}

void NotificationsManager::SetRandomNotificationFromData(int hourDelay) {
    // Drawn anew for each delay, so texts may repeat within a plan. The list must not be empty,
    // which ScheduleNotifications checks and this method does not.
    const NotificationData variant = RandomUtils::GetRandom(notificationVariants_);
    notificationsService_.ScheduleNotification(variant.header, variant.text, static_cast<float>(hourDelay),
                                               FIXED_DATA, 0);
}

}  // namespace game
