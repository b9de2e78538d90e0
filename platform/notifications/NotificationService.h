#pragma once
// Runtime service standing in for the phone's local-notification service: channels, the schedule,
// the notifications shown in the tray, the one the user last opened the application with, and the
// posting permission. Channels, schedule, tray, permission and the id counter live in
// "notifications.json" in the persistent data path, rewritten after every change and read back
// when a runtime on the same data folder first uses the service. Once a frame (late frame) every
// scheduled notification whose fire time has come is moved to the tray and logged as
// "Notification delivered: <title>".
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/notifications/DateTime.h"
#include "platform/notifications/NotificationChannel.h"
#include "platform/notifications/NotificationIntentData.h"

namespace notifications {

class NotificationService {
public:
    static constexpr const char* FILE_NAME = "notifications.json";
    static constexpr int FILE_VERSION = 1;

    NotificationService();
    ~NotificationService();
    NotificationService(const NotificationService&) = delete;
    NotificationService& operator=(const NotificationService&) = delete;

    // The running runtime's service. Needs a runtime.
    static NotificationService& Current();

    // The wall clock fire times are compared with. By default the system's local time; once set,
    // it runs on from the set moment with the runtime's real (unscaled) time, so virtual-clock
    // runs are deterministic.
    DateTime Now() const;
    void SetNow(DateTime now);
    void UseSystemClock() { pinned_ = false; }
    bool IsClockPinned() const { return pinned_; }

    // Channels. Registering an id again replaces the channel's settings.
    void RegisterChannel(const NotificationChannel& channel);
    std::optional<NotificationChannel> GetChannel(const std::string& id) const;
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    void DeleteChannel(const std::string& id);

    // Schedules on a registered channel (an unknown channel raises engine::ArgumentException).
    // Without an id the service assigns one not in use; an explicit id replaces the notification
    // that had it, scheduled or shown. Returns the id.
    int Schedule(const Notification& notification, const std::string& channelId, std::optional<int> id = {});
    void Cancel(int id);  // scheduled or shown
    void CancelScheduled(int id);
    void CancelDisplayed(int id);
    void CancelAllScheduled();
    void CancelAllDisplayed();
    void CancelAll();
    NotificationStatus StatusOf(int id) const;

    // In fire-time order (ties in scheduling order).
    const std::vector<NotificationIntentData>& Scheduled() const { return scheduled_; }
    // In delivery order.
    const std::vector<NotificationIntentData>& Delivered() const { return delivered_; }
    // Delivers whatever is due now; the late-frame hook calls it, tests may too.
    void DeliverDue();

    // The notification the user opened the application with, or none. Not kept across starts.
    const std::optional<NotificationIntentData>& LastOpened() const { return lastOpened_; }
    void SetLastOpened(std::optional<NotificationIntentData> intent) { lastOpened_ = std::move(intent); }
    // The user taps a shown notification: it becomes the last opened one, and leaves the tray when
    // it auto-cancels. False when no shown notification has that id.
    bool Open(int id);

    // Posting permission. A denied permission drops due notifications instead of showing them.
    PermissionStatus Permission() const { return permission_; }
    // Asks the user; the answer is what SetPermissionAnswer chose (Allowed by default).
    PermissionStatus RequestPermission();
    void SetPermissionAnswer(PermissionStatus answer) { answer_ = answer; }
    int PermissionRequests() const { return permissionRequests_; }

    const std::filesystem::path& File() const { return file_; }

    // Raised for every notification moved to the tray, after it was logged.
    engine::Event<const NotificationIntentData&> notificationReceived;

private:
    void Load();
    void Save() const;
    bool IdInUse(int id) const;

    std::filesystem::path file_;
    std::vector<NotificationChannel> channels_;
    std::vector<NotificationIntentData> scheduled_;
    std::vector<NotificationIntentData> delivered_;
    std::optional<NotificationIntentData> lastOpened_;
    PermissionStatus permission_ = PermissionStatus::NotRequested;
    PermissionStatus answer_ = PermissionStatus::Allowed;
    int permissionRequests_ = 0;
    int nextId_ = 1;
    bool pinned_ = false;
    DateTime pinnedAt_;
    double pinnedUnscaled_ = 0;
    engine::Subscription frameHook_;
};

}  // namespace notifications
