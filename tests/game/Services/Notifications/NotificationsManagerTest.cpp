/*
 * Checks which local reminders are planned and when they fire. The planner is tested alone, as
 * hour and weekday in and a list of delays in hours out. The manager is then run against a
 * simulated notification service with a pinned time, once with text variants configured and once
 * without. It is a single instance, started either by Init or by the first use of Instance, and a
 * second Init throws.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/Services/Notifications/NotificationsManager.h"
#include "game/Services/Notifications/PlatformControllers/AndroidNotificationsController.h"
#include "platform/engine/Errors.h"
#include "platform/notifications/NotificationService.h"
#include "tests/game/Services/ServicesTestSupport.h"
#include "tests/support/Throws.h"

namespace {

using game::NotificationsManager;
using notifications::DateTime;
using notifications::NotificationService;

// Counted from Sunday = 0, as the planner expects. A plain enum converts to its int parameter
// without a cast.
enum Weekday { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// The twice-daily reminders at 10 and 20 o'clock of days 0..14 that lie at least an hour ahead.
std::vector<int> Daily(int hour) {
    std::vector<int> delays;
    // At hour 9 this gives 10 - 9 = 1, 20 - 9 = 11, then 25, 35 and so on, 30 delays in all. At 18
    // today's 10 o'clock gives -8 and is left out, so 29 remain.
    for (int k = 0; k < 15; ++k)
        for (int at : {10, 20})
            if (at - hour + 24 * k >= 1) delays.push_back(at - hour + 24 * k);
    return delays;
}

std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Lists are compared in order: the daily delays, then for each week Friday before Thursday,
// although Thursday comes sooner. On Wednesday at 9 these are 2 * 24 + 8 = 56 and 24 + 8 = 32, and
// a week later 168 more. The week starts on Sunday, so Saturday has just the next week's pair
// ahead.
TEST(NotificationPlanTest, DelaysFollowTheHourAndWeekday) {
    struct Case {
        const char* name;
        int hour;
        int weekday;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // 10:30 and 20:30 today and the next 14 days; 17:30 this Friday and Thursday, next Friday and
        // Thursday.
        {"Wednesday 09", 9, Wednesday, Concat(Daily(9), {2 * 24 + 8, 24 + 8, 9 * 24 + 8, 8 * 24 + 8})},
        // Only 20:05 today; this week's Friday has passed the hour and Thursday is gone.
        {"Friday 18", 18, Friday, Concat(Daily(18), {7 * 24 - 1, 6 * 24 - 1})},
        {"Thursday 16", 16, Thursday, Concat(Daily(16), {24 + 1, 1, 8 * 24 + 1, 7 * 24 + 1})},
        {"Thursday 17", 17, Thursday, Concat(Daily(17), {24, 7 * 24 + 24, 7 * 24})},
        // Neither of this week's afternoons; next week's are 6 and 5 days ahead at 17 o'clock.
        {"Saturday 09", 9, Saturday, Concat(Daily(9), {6 * 24 + 8, 5 * 24 + 8})},
        {"Sunday 00", 0, Sunday, Concat(Daily(0), {5 * 24 + 17, 4 * 24 + 17, 12 * 24 + 17, 11 * 24 + 17})},
        {"Monday 23", 23, Monday, Concat(Daily(23), {4 * 24 - 6, 3 * 24 - 6, 11 * 24 - 6, 10 * 24 - 6})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NotificationsManager::PlanFixedNotificationDelays(c.hour, c.weekday), c.expected) << c.name;

    // 30 daily and 4 afternoon delays; on Friday at 18 it is 29 and 2.
    EXPECT_EQ(NotificationsManager::PlanFixedNotificationDelays(9, Wednesday).size(), 34u);
    EXPECT_EQ(NotificationsManager::PlanFixedNotificationDelays(18, Friday).size(), 31u);
    // From 10:00 to 10:59 today's 10 o'clock reminder is skipped (delay 0).
    EXPECT_EQ(NotificationsManager::PlanFixedNotificationDelays(10, Monday).front(), 10);
}

class NotificationsManagerTest : public ::testing::Test {
protected:
    NotificationsManagerTest() {
        // The half hour shows that minutes carry over: a delay of 1 fires at 10:30, not at 10:00.
        NotificationService::Current().SetNow(DateTime::FromParts(2026, 12, 23, 9, 30));  // a Wednesday
    }
    static std::multiset<std::string> FireTimes() {
        // ISO text sorts by time, so the first and last elements are the earliest and latest
        // reminder. A multiset keeps duplicates, so a time planned twice would show in count.
        std::multiset<std::string> times;
        for (const auto& n : NotificationService::Current().Scheduled())
            times.insert(n.notification.fireTime.ToString());
        return times;
    }
    test::World world;
};

TEST_F(NotificationsManagerTest, StartingPlansTheRemindersOnTheGameChannel) {
    // The booted kit supplies the text variants; without them Init reports Disabled and plans
    // nothing.
    servicestest::BootKit();
    NotificationsManager::Init();

    EXPECT_TRUE(world.HasLog("NotificationsManager init status: OK"));
    EXPECT_TRUE(world.HasLog("Scheduling fixed local notifications..."));
    const auto channel = NotificationService::Current().GetChannel("zb-game-events");
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->name, "Game Events");
    EXPECT_EQ(channel->description, "Zumbleroo Notifications");
    EXPECT_EQ(channel->importance, notifications::Importance::Default);
    EXPECT_FALSE(channel->canBypassDnd || channel->canShowBadge || channel->enableLights ||
                 channel->enableVibration);
    EXPECT_EQ(channel->lockScreenVisibility, notifications::LockScreenVisibility::Private);

    const auto& scheduled = NotificationService::Current().Scheduled();
    ASSERT_EQ(scheduled.size(), 34u);
    // Either title is accepted, so the check does not depend on which variant a reminder gets.
    const std::set<std::string> titles{"Zumbleroo misses you", "Glimmerjay is back"};
    for (const auto& n : scheduled) {
        EXPECT_EQ(n.channel, "zb-game-events");
        EXPECT_TRUE(titles.contains(n.notification.title)) << n.notification.title;
        EXPECT_EQ(n.notification.intentData, "fixed");
        EXPECT_EQ(n.notification.smallIcon, "icon_app_small");
        EXPECT_EQ(n.notification.largeIcon, "icon_app_large");
        EXPECT_TRUE(n.notification.shouldAutoCancel);
    }
    const auto times = FireTimes();
    EXPECT_EQ(*times.begin(), "2026-12-23T10:30:00");
    // The last delay is 20 - 9 + 14 * 24 = 347 hours, which runs past the end of the year.
    EXPECT_EQ(*times.rbegin(), "2027-01-06T20:30:00");
    for (const char* afternoon :
         {"2026-12-24T17:30:00", "2026-12-25T17:30:00", "2026-12-31T17:30:00", "2027-01-01T17:30:00"})
        EXPECT_EQ(times.count(afternoon), 1u) << afternoon;

    EXPECT_TRUE(test::ThrowsWithMessage<engine::InvalidOperationException>(
        [] { NotificationsManager::Init(); }, "NotificationsManager was already initialized."));

    // Asking for the permission goes to the platform controller, which asks nothing here.
    NotificationsManager::Instance().TryRequestAuthorization();
    EXPECT_EQ(NotificationService::Current().PermissionRequests(), 0);
}

TEST_F(NotificationsManagerTest, WithoutVariantsEverythingStaysCancelled) {
    notifications::NotificationChannel old;
    old.id = "zb-game-events";
    NotificationService::Current().RegisterChannel(old);
    notifications::Notification stale;
    stale.title = "from the last start";
    // Later than the pinned time, so the entry is still pending and its absence below has to come
    // from cancelling.
    stale.fireTime = DateTime::FromParts(2026, 12, 24);
    NotificationService::Current().Schedule(stale, "zb-game-events");

    // Development mode: the code defaults hold no variants. Using Instance first only warns.
    NotificationsManager& manager = NotificationsManager::Instance();
    // The first use of Instance initializes the manager itself, so the warning and the status line
    // both appear and the old entry is gone.
    EXPECT_TRUE(
        world.HasLog("Notification manager is not initialized. If you haven't started the game from the "
                     "Loader scene, just "
                     "ignore this message."));
    EXPECT_TRUE(world.HasLog("NotificationsManager init status: Disabled"));
    EXPECT_FALSE(world.HasLog("Scheduling fixed local notifications..."));
    EXPECT_FALSE(manager.HasValidData());
    EXPECT_TRUE(NotificationService::Current().Scheduled().empty());
    // A direct call plans nothing either, since the manager has no valid data.
    manager.ScheduleNotifications();
    manager.TryRequestAuthorization();
    EXPECT_TRUE(NotificationService::Current().Scheduled().empty());
    EXPECT_EQ(&NotificationsManager::Instance(), &manager);
}

}  // namespace
