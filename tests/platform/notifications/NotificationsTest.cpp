/*
 * Exercises scheduling, delivery, cancelling, opening and permissions of notifications, and the
 * file that carries them from one runtime to the next. Tests send through the static
 * NotificationCenter and look at the results through NotificationService, which also lets them set
 * the clock. Moving the world forward makes notifications fall due. The fixture can replace the
 * world on the same folder, so what is seen after Restart must have come from the file. A final
 * test covers the DateTime arithmetic and text that the schedule relies on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/Errors.h"
#include "platform/notifications/NotificationCenter.h"
#include "platform/notifications/NotificationService.h"
#include "tests/support/TempDir.h"
#include "tests/support/World.h"

using namespace notifications;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Must be registered before something is sent to it, because sending to an unknown channel throws.
// The fixture does this in Start.
constexpr const char* CHANNEL = "zb-game-events";

// A data folder that outlives one runtime, so a second runtime can read what the first wrote.
class DataFolder {
public:
    const std::filesystem::path& path() const { return dir_.Path(); }
    test::WorldOptions Options() const {
        test::WorldOptions o;
        o.dataDir = dir_.String();
        return o;
    }

private:
    test::TempDir dir_{"zb-notifications"};
};

// Compared as a whole with the channel read back after a restart, so a field that was not saved
// properly shows up there.
NotificationChannel GameChannel() {
    NotificationChannel c;
    c.id = CHANNEL;
    c.name = "Game Events";
    c.description = "Zumbleroo Notifications";
    c.importance = Importance::Default;
    c.canBypassDnd = false;
    c.canShowBadge = false;
    c.enableLights = false;
    c.enableVibration = false;
    c.lockScreenVisibility = LockScreenVisibility::Private;
    return c;
}

Notification Reminder(const std::string& title, DateTime fire) {
    Notification n;
    n.title = title;
    n.text = title + " text";
    n.smallIcon = "icon_app_small";
    n.largeIcon = "icon_app_large";
    n.fireTime = fire;
    // The opening test depends on this: it expects the notification to leave the tray once it is
    // opened.
    n.shouldAutoCancel = true;
    n.intentData = "fixed";
    return n;
}

// The moment at which the tests set the clock. Fire times are given as distances from it, so
// nothing depends on the real date.
const DateTime WEDNESDAY_0930 = DateTime::FromParts(2024, 5, 1, 9, 30);

std::vector<std::string> Titles(const std::vector<NotificationIntentData>& list) {
    std::vector<std::string> out;
    for (const auto& p : list) out.push_back(p.notification.title);
    return out;
}

class NotificationsTest : public ::testing::Test {
protected:
    NotificationsTest() : world(std::make_unique<test::World>(folder.Options())) { Start(); }
    // A new runtime on the same data folder, as at the next start of the game.
    void Restart() {
        // The old runtime must be gone before the new one is built. Assigning alone would
        // construct the second world while the first was still alive.
        world.reset();
        world = std::make_unique<test::World>(folder.Options());
    }
    // Restart leaves this out on purpose for its callers: channels then come only from the file,
    // and a test that needs a certain time sets the clock itself.
    void Start() {
        NotificationService::Current().SetNow(WEDNESDAY_0930);
        NotificationCenter::RegisterNotificationChannel(GameChannel());
    }
    NotificationService& Service() { return NotificationService::Current(); }

    // Declared before the world, so the folder exists when its options are read and is removed
    // only after the world has ended.
    DataFolder folder;
    std::unique_ptr<test::World> world;
};

TEST_F(NotificationsTest, ScheduleSurvivesARestart) {
    const int first =
        NotificationCenter::SendNotification(Reminder("Morning", WEDNESDAY_0930.AddHours(1)), CHANNEL);
    const int explicitId = NotificationCenter::SendNotificationWithExplicitID(
        Reminder("Evening", WEDNESDAY_0930.AddHours(11)), CHANNEL, 40);
    EXPECT_EQ(explicitId, 40);
    const auto file = folder.path() / NotificationService::FILE_NAME;
    ASSERT_TRUE(std::filesystem::exists(file));
    // Read while the runtime is still up, so the schedule must be saved as it changes and not only
    // at shutdown. The first entry was due an hour after 09:30, hence 10:30.
    const auto doc = nlohmann::json::parse(std::ifstream(file));
    EXPECT_EQ(doc["scheduled"][0]["fireTime"], "2024-05-01T10:30:00");
    EXPECT_EQ(doc["channels"][0]["lockScreenVisibility"], "Private");

    // A copy, because the service it comes from does not outlive the restart.
    std::vector<NotificationIntentData> before = Service().Scheduled();
    Restart();

    // A fresh runtime on the same folder reads it all back.
    EXPECT_EQ(NotificationCenter::GetNotificationChannels().size(), 1u);
    EXPECT_EQ(*NotificationCenter::GetNotificationChannel(CHANNEL), GameChannel());
    EXPECT_EQ(Service().Scheduled(), before);
    EXPECT_EQ(NotificationCenter::CheckScheduledNotificationStatus(first), NotificationStatus::Scheduled);
    EXPECT_EQ(NotificationCenter::CheckScheduledNotificationStatus(40), NotificationStatus::Scheduled);
    // Ids keep counting past those already used.
    Service().SetNow(WEDNESDAY_0930);
    // The explicit id 40 was used before the restart, so the automatic ids must continue above it
    // and cannot collide with it.
    const int next =
        NotificationCenter::SendNotification(Reminder("Later", WEDNESDAY_0930.AddDays(1)), CHANNEL);
    EXPECT_GT(next, 40);
}

TEST_F(NotificationsTest, DueNotificationIsLoggedAsDeliveredAndMovedToTheTray) {
    // Sent in the opposite order of their fire times, so the deliveries below can only be in order
    // if time decides and not the order of sending.
    NotificationCenter::SendNotification(Reminder("Second", WEDNESDAY_0930.AddHours(2)), CHANNEL);
    const int first =
        NotificationCenter::SendNotification(Reminder("First", WEDNESDAY_0930.AddHours(1)), CHANNEL);
    std::vector<std::string> received;
    auto sub = Service().notificationReceived.Subscribe(
        [&](const NotificationIntentData& p) { received.push_back(p.notification.title); });

    // Steps of one second bring the clock to 10:29:59, one second before the first is due.
    world->RunFor(3599, 1);
    EXPECT_TRUE(Service().Delivered().empty());
    world->Step(1);  // the clock runs on with real time: 10:30 now
    EXPECT_TRUE(world->HasLog("Notification delivered: First"));
    EXPECT_FALSE(world->HasLogContaining("Second"));
    EXPECT_THAT(Titles(Service().Scheduled()), ElementsAre("Second"));
    EXPECT_THAT(Titles(Service().Delivered()), ElementsAre("First"));
    EXPECT_EQ(NotificationCenter::CheckScheduledNotificationStatus(first), NotificationStatus::Delivered);
    // Another hour in steps of a minute reaches 11:30, exactly when the second falls due.
    world->RunFor(3600, 60);
    EXPECT_THAT(received, ElementsAre("First", "Second"));
    // The whole log is compared, so a second delivery of the same notification or a stray message
    // would fail.
    EXPECT_EQ(world->Logs(),
              (std::vector<std::string>{"Notification delivered: First", "Notification delivered: Second"}));
}

TEST_F(NotificationsTest, NotificationThatFellDueWhileClosedIsDeliveredOnTheFirstFrame) {
    NotificationCenter::SendNotification(Reminder("Overnight", WEDNESDAY_0930.AddHours(12)), CHANNEL);
    Restart();
    // It was due at 21:30 while no runtime was up; by 08:00 the next morning it is overdue and
    // goes out on the first step.
    Service().SetNow(DateTime::FromParts(2024, 5, 2, 8, 0));
    world->Step(0.1f);
    EXPECT_TRUE(world->HasLog("Notification delivered: Overnight"));
    EXPECT_TRUE(Service().Scheduled().empty());
}

TEST_F(NotificationsTest, CancellingScheduledDisplayedOrAll) {
    struct Case {
        const char* label;
        void (*cancel)();
        size_t scheduledLeft;
        size_t displayedLeft;
    };
    const Case cases[] = {
        {"scheduled", &NotificationCenter::CancelAllScheduledNotifications, 0, 1},
        {"displayed", &NotificationCenter::CancelAllDisplayedNotifications, 1, 0},
        {"all", &NotificationCenter::CancelAllNotifications, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        world.reset();
        // Deleted between two worlds, so that no case inherits notifications from the one before.
        // The channel goes with the file, which is why Start registers it again.
        std::filesystem::remove(folder.path() / NotificationService::FILE_NAME);
        world = std::make_unique<test::World>(folder.Options());
        Start();
        // Due at the very moment the clock shows, so one step puts it in the tray while the other
        // stays scheduled. Each kind of cancelling then has one entry to remove and one to leave.
        NotificationCenter::SendNotification(Reminder("Soon", WEDNESDAY_0930), CHANNEL);
        NotificationCenter::SendNotification(Reminder("Tomorrow", WEDNESDAY_0930.AddDays(1)), CHANNEL);
        world->Step(0.1f);
        ASSERT_EQ(Service().Delivered().size(), 1u);
        c.cancel();
        EXPECT_EQ(Service().Scheduled().size(), c.scheduledLeft);
        EXPECT_EQ(Service().Delivered().size(), c.displayedLeft);
        // Cancelled is cancelled for good: the next start sees the same.
        Restart();
        EXPECT_EQ(Service().Scheduled().size(), c.scheduledLeft);
        EXPECT_EQ(Service().Delivered().size(), c.displayedLeft);
    }
}

TEST_F(NotificationsTest, ExplicitIdReplacesAndUnknownChannelIsRefused) {
    NotificationCenter::SendNotificationWithExplicitID(Reminder("Old", WEDNESDAY_0930.AddHours(3)), CHANNEL,
                                                       7);
    NotificationCenter::SendNotificationWithExplicitID(Reminder("New", WEDNESDAY_0930.AddHours(4)), CHANNEL,
                                                       7);
    // Sending under an id that is already scheduled replaces the entry instead of adding a second
    // one.
    EXPECT_THAT(Titles(Service().Scheduled()), ElementsAre("New"));
    EXPECT_THROW(NotificationCenter::SendNotification(Reminder("Lost", WEDNESDAY_0930), "nope"),
                 engine::ArgumentException);
    NotificationCenter::CancelNotification(7);
    EXPECT_EQ(NotificationCenter::CheckScheduledNotificationStatus(7), NotificationStatus::Unknown);
}

TEST_F(NotificationsTest, OpeningAShownNotificationMakesItTheLastOpened) {
    EXPECT_FALSE(NotificationCenter::GetLastNotificationIntent().has_value());
    const int id = NotificationCenter::SendNotification(Reminder("Tap me", WEDNESDAY_0930), CHANNEL);
    world->Step(0.1f);
    // An id that is not in the tray cannot be opened.
    EXPECT_FALSE(Service().Open(id + 1));
    ASSERT_TRUE(Service().Open(id));
    const auto intent = NotificationCenter::GetLastNotificationIntent();
    ASSERT_TRUE(intent.has_value());
    EXPECT_EQ(intent->id, id);
    EXPECT_EQ(intent->channel, CHANNEL);
    EXPECT_EQ(intent->notification.intentData, "fixed");
    EXPECT_TRUE(Service().Delivered().empty());  // auto-cancel took it off the tray
    Service().SetLastOpened(std::nullopt);
    EXPECT_FALSE(NotificationCenter::GetLastNotificationIntent().has_value());
}

TEST_F(NotificationsTest, PermissionIsAskedOnceAndADeniedOneDropsDeliveries) {
    EXPECT_EQ(NotificationCenter::UserPermissionToPost(), PermissionStatus::NotRequested);
    // Sets what the player will answer; the status changes only when permission is requested.
    Service().SetPermissionAnswer(PermissionStatus::Denied);
    EXPECT_EQ(NotificationCenter::RequestPermission(), PermissionStatus::Denied);
    NotificationCenter::SendNotification(Reminder("Hidden", WEDNESDAY_0930), CHANNEL);
    world->Step(0.1f);
    EXPECT_FALSE(world->HasLog("Notification delivered: Hidden"));
    EXPECT_TRUE(Service().Delivered().empty());
    // The refused notification is dropped and not kept for later: it leaves the schedule without a
    // log line or a place in the tray.
    EXPECT_TRUE(Service().Scheduled().empty());
    Service().SetPermissionAnswer(PermissionStatus::Allowed);
    EXPECT_EQ(NotificationCenter::RequestPermission(), PermissionStatus::Allowed);
    EXPECT_EQ(Service().PermissionRequests(), 2);
    Restart();
    // The answer is stored with the rest and holds after a restart without a new request.
    EXPECT_EQ(NotificationCenter::UserPermissionToPost(), PermissionStatus::Allowed);
}

TEST_F(NotificationsTest, UnreadableFileIsSetAsideAndTheServiceStartsEmpty) {
    // The world is ended first so that the broken text is met by a new runtime at its start. The
    // file is then renamed and not deleted, which keeps its content for inspection.
    world.reset();
    std::ofstream(folder.path() / NotificationService::FILE_NAME) << "{ not json";
    world = std::make_unique<test::World>(folder.Options());
    EXPECT_TRUE(Service().Channels().empty());
    EXPECT_TRUE(world->HasLogContaining("Notifications: could not read"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "notifications.json.corrupt"));
}

TEST_F(NotificationsTest, NumbersOutOfRangeAreTheFilesDamage) {
    NotificationChannel vibrating = GameChannel();
    vibrating.vibrationPattern = {0, 250};
    NotificationCenter::RegisterNotificationChannel(vibrating);
    NotificationCenter::SendNotification(Reminder("Morning", WEDNESDAY_0930.AddHours(1)), CHANNEL);
    world.reset();
    const auto file = folder.path() / NotificationService::FILE_NAME;
    // An undamaged document written by the service itself. The cases below each change a single
    // value in a copy of it, so that value alone explains the failure.
    nlohmann::json good;
    std::ifstream(file) >> good;

    struct Case {
        const char* at;
        nlohmann::json value;
        const char* member;
    };
    // The value 2147483648 is the narrowest case, just one above the largest 32-bit int. The
    // others lie far outside even 64 bits, where converting a double to an integer is undefined in
    // C++, so the range has to be checked before the conversion.
    const Case cases[] = {
        {"/nextId", 1e20, "nextId"},
        {"/nextId", -1e40, "nextId"},
        {"/scheduled/0/id", 1e30, "id"},
        {"/scheduled/0/id", 2147483648.0, "id"},
        {"/channels/0/vibrationPattern/1", 1e20, "vibrationPattern"},
        // The JSON library writes a NaN as null.
        {"/channels/0/vibrationPattern/1", nullptr, "vibrationPattern"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.at) + " = " + c.value.dump());
        world.reset();
        // Removed so that the check at the end proves that this case set its own file aside.
        std::filesystem::remove(folder.path() / "notifications.json.corrupt");
        nlohmann::json bad = good;
        bad[nlohmann::json::json_pointer(c.at)] = c.value;
        std::ofstream(file) << bad.dump();
        world = std::make_unique<test::World>(folder.Options());
        // One bad number discards the whole file: channels and schedule are both empty, although
        // only one of them was damaged.
        EXPECT_TRUE(Service().Channels().empty());
        EXPECT_TRUE(Service().Scheduled().empty());
        const auto errors = world->Logs(engine::LogType::Error);
        // The damage is reported once, with the path of the file and the name of the member at
        // fault.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], ::testing::HasSubstr(file.string()));
        EXPECT_THAT(errors[0], ::testing::HasSubstr(std::string("\"") + c.member + "\": "));
        EXPECT_TRUE(std::filesystem::exists(folder.path() / "notifications.json.corrupt"));
    }
}

TEST(DateTimeTest, PartsWeekdaysAndText) {
    struct Case {
        DateTime t;
        const char* text;
        DayOfWeek day;
        int hour;
    };
    // Parts and sums roll over: 20:00 on 28 February 2024 plus five hours is 01:00 on the 29th,
    // and month 13 becomes January of the next year. The fraction is written only if there is one,
    // and dates before 1970 work as well.
    const Case cases[] = {
        {DateTime::FromParts(2024, 5, 1, 9, 30), "2024-05-01T09:30:00", DayOfWeek::Wednesday, 9},
        {DateTime::FromParts(2024, 5, 3, 18, 5), "2024-05-03T18:05:00", DayOfWeek::Friday, 18},
        {DateTime::FromParts(2024, 2, 28, 20).AddHours(5), "2024-02-29T01:00:00", DayOfWeek::Thursday, 1},
        {DateTime::FromParts(2023, 12, 31, 23, 59, 59).AddSeconds(1.5), "2024-01-01T00:00:00.500",
         DayOfWeek::Monday, 0},
        {DateTime::FromParts(1969, 12, 31, 12), "1969-12-31T12:00:00", DayOfWeek::Wednesday, 12},
        {DateTime::FromParts(2024, 13, 1), "2025-01-01T00:00:00", DayOfWeek::Wednesday, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.t.ToString(), c.text);
        EXPECT_EQ(c.t.GetDayOfWeek(), c.day);
        EXPECT_EQ(c.t.Hour(), c.hour);
        // The text must lead back to the same moment, including the half second and the date
        // before 1970.
        EXPECT_EQ(DateTime::Parse(c.text), c.t);
    }
    EXPECT_EQ(DateTime::Parse("2024-05-01 09:30:00"), DateTime::FromParts(2024, 5, 1, 9, 30));
    // Parsing is stricter than FromParts: month 13 is refused here and does not roll over. A time
    // is required, a zone suffix is not accepted, and a point must be followed by digits.
    for (const char* bad :
         {"", "2024-05-01", "2024-13-01T00:00:00", "2024-05-01T09:30:00Z", "2024-05-01T09:30:00."})
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
    // From 23:00 to the following midnight is one hour, counted across the change of day.
    EXPECT_DOUBLE_EQ(DateTime::FromParts(2024, 5, 2).SecondsSince(DateTime::FromParts(2024, 5, 1, 23)),
                     3600.0);
}

}  // namespace
