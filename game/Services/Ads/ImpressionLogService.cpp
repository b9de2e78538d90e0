/*
 * Keeps the log of ad impressions in memory, mirrors it to a JSON file and derives the revenue and
 * milestone analytics from it. The state belongs to the current engine runtime, and the static
 * methods share it. A new impression passes the range check, is reported as revenue, and is then
 * appended, saved and counted towards milestones and the running total if the tracking window is
 * still open. Init has to come first: while the first start is 0, the window check counts the days
 * from 1970.
 */
#include "game/Services/Ads/ImpressionLogService.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "game/Services/Ads/ImpressionHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Device.h"
#include "platform/engine/Errors.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Runtime.h"

namespace game {

namespace {
constexpr double SECONDS_PER_DAY = 3600.0 * 24.0;
// A dollar is 1,000,000 micros, so a cent is 10,000. Dividing 25,000 micros by this gives 2 cents,
// and the half cent waits in the sum until later revenue completes it.
constexpr int64_t MICROS_PER_CENT = 10'000;

// The lock covers reading and writing the file only. The log itself is read and changed outside
// it, so calls that touch the log must not overlap.
struct ServiceState {
    std::mutex dataFileLock;
    ImpressionLog impressionLog;
};

// The state is looked up through the runtime on each call, so there is none to work on without a
// running runtime and the call raises.
ServiceState& State() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("ImpressionLogService needs a running engine::Runtime");
    return rt->GetService<ServiceState>();
}

// Saturates instead of overflowing, however many impressions a stored log holds.
int64_t TotalMicros(const std::vector<Impression>& impressions) {
    int64_t total = 0;
    for (const Impression& i : impressions) {
        const int64_t add = i.CpmMicros();
        // On overflow the builtin leaves a wrapped sum in total, which the next line replaces. A
        // sum can only overflow in the direction of the added value, so the sign of add picks the
        // limit.
        if (__builtin_add_overflow(total, add, &total))
            total = add > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return total;
}

// The positive whole number that ends `name` after `prefix`, written as fmt writes it; 0 when
// the name does not have that form (or the number is beyond 64 bits, which no count reaches).
int64_t MilestoneNumber(const std::string& name, const std::string& prefix) {
    // A name no longer than the prefix has no digits to read. Refusing it here also means that
    // first points at a real character below.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    // fmt writes no leading zeros, so "imp_d1_07" must not pass as a second spelling of
    // "imp_d1_7".
    if (*first == '0') return 0;
    int64_t n = 0;
    auto [end, ec] = std::from_chars(first, last, n);
    // from_chars stops at the first character that is not a digit and accepts a minus sign, so
    // both the end and the sign are checked. With the prefix "imp_d1_", "imp_d1_10" gives 10,
    // while "imp_d1_10x" and "imp_d1_-3" give 0.
    return ec == std::errc() && end == last && n > 0 ? n : 0;
}

double Dollars(int64_t micros) {
    return static_cast<double>(micros) / 1e6;
}
}  // namespace

std::string ImpressionLogService::GetDataFilePath() {
    return engine::Application::persistentDataPath() + "/" + DataFileName;
}

const ImpressionLog& ImpressionLogService::GetImpressionLog() {
    return State().impressionLog;
}

void ImpressionLogService::Init() {
    if (std::filesystem::exists(GetDataFilePath())) {
        // The result is not looked at: after a failed load the first start is not stamped anew and
        // the file is not rewritten here.
        LoadImpressionLog();
        return;
    }
    State().impressionLog.firstStartTimestamp = ImpressionHelper::CurrentTimestamp();
    SaveImpressionLog();
}

bool ImpressionLogService::LoadImpressionLog() {
    ServiceState& s = State();
    try {
        std::string text;
        {
            // The inner scope releases the lock as soon as the text is in memory, so parsing does
            // not hold up a writer.
            std::lock_guard<std::mutex> guard(s.dataFileLock);
            std::ifstream in(GetDataFilePath(), std::ios::binary);
            if (!in) throw std::runtime_error(fmt::format("Could not read file '{}'", GetDataFilePath()));
            std::ostringstream buffer;
            buffer << in.rdbuf();
            text = buffer.str();
        }
        // Parse and conversion errors do not say which file they came from, so this inner handler
        // adds the path before the outer one logs the message.
        try {
            std::string error;
            const nlohmann::json j = engine::JsonText::Parse(text, &error);
            if (j.is_discarded()) throw std::runtime_error(error);
            // Valid JSON that is not an object, such as null or an array, resets the log to an
            // empty one. FromJson finishes before the assignment, so an error in it leaves the log
            // in memory untouched.
            s.impressionLog = j.is_object() ? ImpressionLog::FromJson(j) : ImpressionLog{};
        } catch (const std::exception& e) {
            throw std::runtime_error(
                fmt::format("Could not read file '{}': {}", GetDataFilePath(), e.what()));
        }
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        return false;
    }
}

bool ImpressionLogService::SaveImpressionLog() {
    ServiceState& s = State();
    try {
        // The text is built before the file is opened, because opening truncates it. If dump
        // raises, for instance on a string that is not valid UTF-8, the old file content survives.
        const std::string text = s.impressionLog.ToJson().dump();
        std::lock_guard<std::mutex> guard(s.dataFileLock);
        std::ofstream out(GetDataFilePath(), std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error(fmt::format("Could not write file '{}'", GetDataFilePath()));
        out << text;
        // Without the flush, a full disk could show up only when the destructor closes the stream,
        // after the check below had reported success.
        out.flush();
        if (!out) throw std::runtime_error(fmt::format("Could not write file '{}'", GetDataFilePath()));
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        return false;
    }
}

void ImpressionLogService::SaveNewImpression(Impression::Type type, int timestamp, float cpm) {
    if (!Impression::IsRevenueInRange(cpm)) {
        engine::Debug::LogError(fmt::format(
            "Impression revenue {} is out of range (at most {} per impression); the impression is ignored.",
            cpm, Impression::MAX_REVENUE));
        return;
    }
    try {
        const Impression impression{type, timestamp, cpm};
        // Revenue is reported before the window check, so an impression that comes too late to be
        // logged still sends its earnings.
        SendImpressionEarnings(impression);
        ImpressionLog& log = State().impressionLog;
        // Whole days since the first start, by the current clock and not by the impression's
        // timestamp. With a limit of 3, an impression after 71 hours counts as day 2 and is
        // logged, and one after 72 hours is dropped.
        const double days = std::trunc(static_cast<double>(ImpressionHelper::CurrentTimestamp() -
                                                           static_cast<int64_t>(log.firstStartTimestamp)) /
                                       SECONDS_PER_DAY);
        if (days >= ImpressionHelper::GetMaxTrackingDays()) return;
        log.impressions.push_back(impression);
        // Saved before the milestones are worked out, so the impression is already written if a
        // later step fails. A failed write does not stop the steps below, which work from memory.
        SaveImpressionLog();
        UpdateEvents();
        SendTotalEarnings(State().impressionLog.impressions);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

engine::Routine ImpressionLogService::SaveNewImpressionAsync(Impression::Type type, int timestamp,
                                                             float cpm) {
    // The arguments are taken by value, so the coroutine holds its own copies for as long as it
    // exists. Errors inside the logging steps are caught there and do not reach the runner.
    SaveNewImpression(type, timestamp, cpm);
    co_return;
}

void ImpressionLogService::SendImpressionEarnings(const Impression& impression) {
    if (impression.cpm <= 0) return;
    // The value goes through the same micros as the totals, so single events and the running total
    // are rounded alike. The four names below each receive this same value.
    const double value = Dollars(impression.CpmMicros());
    for (const char* name : {"ads_earnings", "ads_earnings_d1", "ads_earnings_d2", "ads_earnings_d3"})
        ImpressionHelper::TrackCurrencyEventWithValue(name, value, CURRENCY);
}

void ImpressionLogService::UpdateEvents() {
    try {
        // No reload from the file here: after a failed write the file lags behind memory, and
        // reading it back would drop the impression just logged.
        ImpressionLog& log = State().impressionLog;
        const Milestones reached = GetCurrentMilestones();
        // The configured names reached, in the order the full list of names reached has them
        // (impressions first, each kind by its number), found without writing that list out: it
        // has a name per cent earned.
        struct Hit {
            int kind;
            int64_t number;
            const std::string* name;
        };
        const std::vector<std::string> targets = ImpressionHelper::GetTargetEvents();
        // The prefixes hold only the day of the latest impression, while the counts run over the
        // whole log. With day 1, 12 impressions and 15 cents, "imp_d1_10" and "ltv_d1_15" are hits
        // and "ltv_d1_16" is not; once the day is 2, no "d1" name matches any more.
        const std::string impPrefix = fmt::format("imp_d{}_", reached.day);
        const std::string ltvPrefix = fmt::format("ltv_d{}_", reached.day);
        // Hits point into targets, which therefore has to stay alive and unchanged until the
        // sending loop is done.
        std::vector<Hit> hits;
        for (const std::string& name : targets) {
            if (int64_t n = MilestoneNumber(name, impPrefix); n > 0 && n <= reached.count)
                hits.push_back({0, n, &name});
            else if (int64_t m = MilestoneNumber(name, ltvPrefix); m > 0 && m <= reached.cents)
                hits.push_back({1, m, &name});
        }
        std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
            return a.kind != b.kind ? a.kind < b.kind : a.number < b.number;
        });
        for (const Hit& hit : hits) {
            const std::string& name = *hit.name;
            // This check keeps a milestone from being sent twice, including a name that the
            // configuration lists twice, since its first copy is registered by the time the second
            // comes up.
            if (std::find(log.registeredEvents.begin(), log.registeredEvents.end(), name) !=
                log.registeredEvents.end())
                continue;
            // Sent first and registered second: if sending raises, the name stays unregistered and
            // the next update tries it again.
            ImpressionHelper::TrackEvent(name);
            log.registeredEvents.push_back(name);
        }
        SaveImpressionLog();
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

ImpressionLogService::Milestones ImpressionLogService::GetCurrentMilestones() {
    ImpressionLog& log = State().impressionLog;
    Milestones m;
    if (log.impressions.empty()) return m;
    // The stored order is not relied on, so the earliest and latest timestamps are searched over
    // the whole log.
    int64_t earliest = log.impressions.front().timestamp, latest = earliest;
    for (const Impression& i : log.impressions) {
        earliest = std::min<int64_t>(earliest, i.timestamp);
        latest = std::max<int64_t>(latest, i.timestamp);
        m.count += i.type == Impression::Type::Rewarded ? 2 : 1;
    }
    m.cents = TotalMicros(log.impressions) / MICROS_PER_CENT;
    // A log without a first start gets one here, a second before its earliest impression, so that
    // this impression falls on day 1 and not on day 0. This changes the shared log, and the next
    // save writes it out.
    if (log.firstStartTimestamp == 0) log.firstStartTimestamp = static_cast<int>(earliest - 1);

    const int64_t elapsed = latest - log.firstStartTimestamp;
    const int64_t daySeconds = static_cast<int64_t>(SECONDS_PER_DAY);
    // Rounds up to whole days: 1 to 86,400 seconds are day 1 and 86,401 seconds are day 2. An
    // impression in the very second of the first start gives day 0.
    m.day = elapsed / daySeconds + (elapsed % daySeconds != 0 ? 1 : 0);
    return m;
}

std::vector<std::string> ImpressionLogService::GetCurrentEvents() {
    const Milestones m = GetCurrentMilestones();
    std::vector<std::string> names;
    // The list grows with the revenue: 20 impressions counted and 5 dollars earned make 520 names.
    names.reserve(static_cast<size_t>(m.count + m.cents));
    for (int64_t i = 1; i <= m.count; ++i) names.push_back(fmt::format("imp_d{0}_{1}", m.day, i));
    for (int64_t i = 1; i <= m.cents; ++i) names.push_back(fmt::format("ltv_d{0}_{1}", m.day, i));
    return names;
}

void ImpressionLogService::SendTotalEarnings(const std::vector<Impression>& impressions) {
    // The sum covers the whole list passed in, so SaveNewImpression reports a new running total
    // after each logged impression, not an increment.
    const int64_t total = TotalMicros(impressions);
    if (total > 0)
        ImpressionHelper::TrackCurrencyEventWithValue("ads_total_earnings", Dollars(total), CURRENCY);
}

}  // namespace game
