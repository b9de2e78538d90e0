/*
 * Keeps the channels, a schedule sorted by fire time and the tray in memory, and writes them to a
 * JSON file when they change. The constructor loads that file and then hooks DeliverDue to the
 * late frame. Schedule inserts into scheduled_, and DeliverDue takes due entries from its front,
 * moves them to delivered_ and raises notificationReceived. Open and the cancel calls work on
 * those same lists by id. The JSON helpers convert one record at a time, and a throw from any of
 * them makes Load give up the whole file.
 */
#include "platform/notifications/NotificationService.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/engine/Debug.h"
#include "platform/engine/Device.h"
#include "platform/engine/Errors.h"
#include "platform/engine/JsonNumber.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Runtime.h"

namespace notifications {

using nlohmann::json;

namespace {

json ChannelToJson(const NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", ToString(c.importance)},
            {"canBypassDnd", c.canBypassDnd},
            {"canShowBadge", c.canShowBadge},
            {"enableLights", c.enableLights},
            {"enableVibration", c.enableVibration},
            {"vibrationPattern", c.vibrationPattern},
            {"lockScreenVisibility", ToString(c.lockScreenVisibility)}};
}

// Only "id" is required: at() throws when it is missing, while other absent keys keep the defaults
// of NotificationChannel. An unknown importance or visibility name also leaves the default, but a
// present value of the wrong JSON type throws.
NotificationChannel ChannelFromJson(const json& j) {
    NotificationChannel c;
    c.id = j.at("id").get<std::string>();
    c.name = j.value("name", std::string());
    c.description = j.value("description", std::string());
    if (auto i = ImportanceFromString(j.value("importance", std::string("Default")))) c.importance = *i;
    c.canBypassDnd = j.value("canBypassDnd", c.canBypassDnd);
    c.canShowBadge = j.value("canShowBadge", c.canShowBadge);
    c.enableLights = j.value("enableLights", c.enableLights);
    c.enableVibration = j.value("enableVibration", c.enableVibration);
    if (auto v = j.find("vibrationPattern"); v != j.end()) {
        if (!v->is_array()) throw engine::FormatException("\"vibrationPattern\": expected an array");
        for (const auto& step : *v)
            c.vibrationPattern.push_back(engine::JsonNumber<int64_t>(step, "vibrationPattern"));
    }
    if (auto v = LockScreenVisibilityFromString(j.value("lockScreenVisibility", std::string("Public"))))
        c.lockScreenVisibility = *v;
    return c;
}

// The fire time is stored as text that carries the milliseconds when they are not 0, so no part of
// it is lost in the file.
json PostedToJson(const NotificationIntentData& p) {
    const Notification& n = p.notification;
    return {{"id", p.id},
            {"channel", p.channel},
            {"title", n.title},
            {"text", n.text},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"fireTime", n.fireTime.ToString()},
            {"autoCancel", n.shouldAutoCancel},
            {"intentData", n.intentData}};
}

// Requires "id", "channel" and "fireTime"; a fire time that does not parse throws as well, since
// the schedule is ordered by it. Other absent keys become empty strings or false.
NotificationIntentData PostedFromJson(const json& j) {
    NotificationIntentData p;
    p.id = engine::JsonNumber<int>(j.at("id"), "id");
    p.channel = j.at("channel").get<std::string>();
    Notification& n = p.notification;
    n.title = j.value("title", std::string());
    n.text = j.value("text", std::string());
    n.smallIcon = j.value("smallIcon", std::string());
    n.largeIcon = j.value("largeIcon", std::string());
    const std::string fire = j.at("fireTime").get<std::string>();
    auto t = DateTime::Parse(fire);
    if (!t) throw engine::FormatException("bad fire time \"" + fire + "\"");
    n.fireTime = *t;
    n.shouldAutoCancel = j.value("autoCancel", false);
    n.intentData = j.value("intentData", std::string());
    return p;
}

// An unknown name counts as NotRequested, so the next RequestPermission asks again.
PermissionStatus PermissionFromString(const std::string& s) {
    for (PermissionStatus p : {PermissionStatus::NotRequested, PermissionStatus::Allowed,
                               PermissionStatus::Denied, PermissionStatus::DeniedDontAskAgain})
        if (s == ToString(p)) return p;
    return PermissionStatus::NotRequested;
}

// Removes the matching elements and keeps the rest in their order, so scheduled_ stays sorted. The
// result tells callers whether anything went, which lets them skip a needless Save.
template <typename V, typename P>
bool EraseIf(V& v, P pred) {
    auto it = std::remove_if(v.begin(), v.end(), pred);
    // Has to be read before the erase, which invalidates the iterator.
    const bool any = it != v.end();
    v.erase(it, v.end());
    return any;
}

}  // namespace

NotificationService::NotificationService() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("Notifications need a running runtime.");
    // Load needs file_, and the hook comes last so that the first DeliverDue already sees the
    // loaded schedule.
    file_ = std::filesystem::path(engine::Application::persistentDataPath()) / FILE_NAME;
    Load();
    frameHook_ = rt->AddFrameHook(engine::FramePhase::LateFrame, [this] { DeliverDue(); });
}

NotificationService::~NotificationService() = default;

NotificationService& NotificationService::Current() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("Notifications need a running runtime.");
    return rt->GetService<NotificationService>();
}

// A pinned clock adds the unscaled seconds passed since SetNow. Pinned to 09:30:00 at unscaled
// time 12.0, it reads 09:30:03.500 at 15.5. Without a runtime it stands still at the pinned
// moment.
DateTime NotificationService::Now() const {
    if (!pinned_) return DateTime::Now();
    double elapsed = 0;
    if (engine::Runtime* rt = engine::Runtime::Current())
        elapsed = rt->GetClock().unscaledTime - pinnedUnscaled_;
    return pinnedAt_.AddSeconds(elapsed);
}

void NotificationService::SetNow(DateTime now) {
    pinned_ = true;
    pinnedAt_ = now;
    engine::Runtime* rt = engine::Runtime::Current();
    // The zero point for Now(), so pinning again starts the count afresh.
    pinnedUnscaled_ = rt ? rt->GetClock().unscaledTime : 0;
}

void NotificationService::RegisterChannel(const NotificationChannel& channel) {
    if (channel.id.empty()) throw engine::ArgumentException("A notification channel needs an id.", "channel");
    auto it = std::find_if(channels_.begin(), channels_.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
    // Replacing in place keeps the channel's position in the list.
    if (it != channels_.end())
        *it = channel;
    else
        channels_.push_back(channel);
    Save();
}

std::optional<NotificationChannel> NotificationService::GetChannel(const std::string& id) const {
    for (const auto& c : channels_)
        if (c.id == id) return c;
    return std::nullopt;
}

// Notifications already scheduled on the channel stay and still fire, because only Schedule checks
// that the channel exists.
void NotificationService::DeleteChannel(const std::string& id) {
    if (EraseIf(channels_, [&](const NotificationChannel& c) { return c.id == id; })) Save();
}

bool NotificationService::IdInUse(int id) const {
    auto has = [id](const NotificationIntentData& p) { return p.id == id; };
    return std::any_of(scheduled_.begin(), scheduled_.end(), has) ||
           std::any_of(delivered_.begin(), delivered_.end(), has);
}

// The channel check comes before any change, so a throw leaves a notification with the same id
// untouched. A fire time in the past is accepted and comes due at the next DeliverDue.
int NotificationService::Schedule(const Notification& notification, const std::string& channelId,
                                  std::optional<int> id) {
    if (!GetChannel(channelId))
        throw engine::ArgumentException(
            "No notification channel with the id \"" + channelId + "\" is registered.", "channelId");
    int assigned;
    if (id) {
        assigned = *id;
        auto same = [assigned](const NotificationIntentData& p) { return p.id == assigned; };
        EraseIf(scheduled_, same);
        EraseIf(delivered_, same);
        // Keeps the counter ahead of explicit ids: with nextId_ at 3, an explicit 7 moves it to 8,
        // while an explicit 2 leaves it at 3.
        if (assigned >= nextId_) nextId_ = assigned + 1;
    } else {
        while (IdInUse(nextId_)) ++nextId_;
        // The loop has stepped past ids still in either list, which matters when a loaded file's
        // counter lags behind its entries: with 1 and 2 taken and the counter at 1, this assigns
        // 3.
        assigned = nextId_++;
    }
    NotificationIntentData posted{assigned, channelId, notification};
    // Kept in fire-time order; an equal time goes after the ones already there.
    auto at = std::upper_bound(
        scheduled_.begin(), scheduled_.end(), posted.notification.fireTime,
        [](const DateTime& t, const NotificationIntentData& p) { return t < p.notification.fireTime; });
    // With 09:00, 09:00 and 10:00 waiting, a new 09:00 goes in at index 2. DeliverDue relies on
    // this order.
    scheduled_.insert(at, std::move(posted));
    Save();
    return assigned;
}

void NotificationService::Cancel(int id) {
    auto same = [id](const NotificationIntentData& p) { return p.id == id; };
    // Both erases run before the test; written inside the || the second would be skipped whenever
    // the first removed something.
    const bool a = EraseIf(scheduled_, same);
    const bool b = EraseIf(delivered_, same);
    if (a || b) Save();
}

void NotificationService::CancelScheduled(int id) {
    if (EraseIf(scheduled_, [id](const NotificationIntentData& p) { return p.id == id; })) Save();
}

void NotificationService::CancelDisplayed(int id) {
    if (EraseIf(delivered_, [id](const NotificationIntentData& p) { return p.id == id; })) Save();
}

// Saves even when the list was already empty, unlike the calls that take an id.
void NotificationService::CancelAllScheduled() {
    scheduled_.clear();
    Save();
}

void NotificationService::CancelAllDisplayed() {
    delivered_.clear();
    Save();
}

void NotificationService::CancelAll() {
    scheduled_.clear();
    delivered_.clear();
    Save();
}

// Unknown covers ids never used, cancelled, dropped for lack of permission, or opened and
// auto-cancelled.
NotificationStatus NotificationService::StatusOf(int id) const {
    auto has = [id](const NotificationIntentData& p) { return p.id == id; };
    if (std::any_of(scheduled_.begin(), scheduled_.end(), has)) return NotificationStatus::Scheduled;
    if (std::any_of(delivered_.begin(), delivered_.end(), has)) return NotificationStatus::Delivered;
    return NotificationStatus::Unknown;
}

// Runs every frame, so it returns before reading the clock when nothing is scheduled and before
// writing the file when nothing is due.
void NotificationService::DeliverDue() {
    if (scheduled_.empty()) return;
    const DateTime now = Now();
    std::vector<NotificationIntentData> due;
    // The schedule is sorted, so the first entry not yet due ends the search. At 09:05, entries
    // for 09:00 and 09:05 are taken and one for 10:00 stays.
    while (!scheduled_.empty() && scheduled_.front().notification.fireTime <= now) {
        due.push_back(std::move(scheduled_.front()));
        scheduled_.erase(scheduled_.begin());
    }
    if (due.empty()) return;
    // NotRequested does not block: a notification is shown even if permission was never asked for.
    // Blocked ones have already left the schedule and are not tried again once permission is
    // granted.
    const bool denied =
        permission_ == PermissionStatus::Denied || permission_ == PermissionStatus::DeniedDontAskAgain;
    std::vector<NotificationIntentData> shown;
    for (auto& p : due) {
        if (denied) {
            engine::Debug::Log("Notification not shown, posting is not permitted: " + p.notification.title);
            continue;
        }
        // Copied into the tray first and moved second; the other way round the tray would get an
        // emptied entry.
        delivered_.push_back(p);
        shown.push_back(std::move(p));
    }
    // The lists and the file are settled before handlers run. Handlers may schedule or cancel,
    // since the loop below walks the local list and not a member.
    Save();
    for (const auto& p : shown) {
        engine::Debug::Log("Notification delivered: " + p.notification.title);
        notificationReceived(p);
    }
}

bool NotificationService::Open(int id) {
    auto it = std::find_if(delivered_.begin(), delivered_.end(),
                           [id](const NotificationIntentData& p) { return p.id == id; });
    if (it == delivered_.end()) return false;
    // Copied before the erase, which would leave the iterator dangling. It is not part of the
    // file, so only an auto-cancel needs a Save.
    lastOpened_ = *it;
    if (it->notification.shouldAutoCancel) {
        delivered_.erase(it);
        Save();
    }
    return true;
}

// The counter goes up on every call, even when the stored answer is returned without asking. A
// plain Denied is asked again and can turn into Allowed.
PermissionStatus NotificationService::RequestPermission() {
    ++permissionRequests_;
    // The system asks only while the user has not answered for good.
    if (permission_ != PermissionStatus::Allowed && permission_ != PermissionStatus::DeniedDontAskAgain) {
        permission_ = answer_;
        Save();
    }
    return permission_;
}

// With no file, the members keep their initial values: empty lists, permission NotRequested and
// ids from 1.
void NotificationService::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    try {
        // A missing result becomes a null json, on which value() throws, so it ends in the catch
        // block like a damaged file.
        const json doc = engine::JsonText::ReadDocument(file_).value_or(json());
        std::vector<NotificationChannel> channels;
        std::vector<NotificationIntentData> scheduled, delivered;
        for (const auto& c : doc.value("channels", json::array())) channels.push_back(ChannelFromJson(c));
        for (const auto& p : doc.value("scheduled", json::array())) scheduled.push_back(PostedFromJson(p));
        for (const auto& p : doc.value("delivered", json::array())) delivered.push_back(PostedFromJson(p));
        // Schedule's binary search and DeliverDue both need fire-time order, whatever order the
        // file has. A stable sort keeps ties as they were saved.
        std::stable_sort(scheduled.begin(), scheduled.end(),
                         [](const NotificationIntentData& a, const NotificationIntentData& b) {
                             return a.notification.fireTime < b.notification.fireTime;
                         });
        // Everything is read before anything is kept: a damaged file is used not at all.
        const int nextId = std::max(1, engine::JsonNumberOr<int>(doc, "nextId", 1));
        const PermissionStatus permission =
            PermissionFromString(doc.value("permission", std::string("NotRequested")));
        channels_ = std::move(channels);
        scheduled_ = std::move(scheduled);
        delivered_ = std::move(delivered);
        nextId_ = nextId;
        permission_ = permission;
    } catch (const std::exception& e) {
        // Kept aside for a look; the next save starts a fresh file.
        const std::filesystem::path aside = file_.string() + ".corrupt";
        // With ec passed, a failed move does not throw out of the constructor.
        std::filesystem::rename(file_, aside, ec);
        engine::Debug::LogError(
            fmt::format("Notifications: could not read {}, starting empty: {}", file_.string(), e.what()));
    }
}

void NotificationService::Save() const {
    json doc;
    doc["version"] = FILE_VERSION;
    doc["nextId"] = nextId_;
    doc["permission"] = ToString(permission_);
    // Set before the loop so that an empty list is written as [] instead of its key being absent.
    doc["channels"] = json::array();
    for (const auto& c : channels_) doc["channels"].push_back(ChannelToJson(c));
    doc["scheduled"] = json::array();
    for (const auto& p : scheduled_) doc["scheduled"].push_back(PostedToJson(p));
    doc["delivered"] = json::array();
    for (const auto& p : delivered_) doc["delivered"].push_back(PostedToJson(p));

    // Written beside and renamed over, so a crash mid-write keeps the previous schedule whole.
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    const std::filesystem::path tmp = file_.string() + ".tmp";
    {
        // The inner block closes the stream, and so flushes it, before the file is renamed.
        std::ofstream out(tmp, std::ios::trunc);
        out << doc.dump(2) << '\n';
        // Also catches a file that could not be opened, for instance because the directory could
        // not be created. Returning here leaves the previous file in place, while the change stays
        // in memory.
        if (!out) {
            engine::Debug::LogError("Notifications: could not write " + tmp.string());
            return;
        }
    }
    // A failure is logged and not thrown, so callers carry on with the state in memory.
    std::filesystem::rename(tmp, file_, ec);
    if (ec)
        engine::Debug::LogError("Notifications: could not replace " + file_.string() + ": " + ec.message());
}

}  // namespace notifications
