#include "game/Services/Ads/ImpressionLogService.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "game/Services/Ads/ImpressionHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Device.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"

namespace game {

namespace {
constexpr double SECONDS_PER_DAY = 3600.0 * 24.0;
constexpr int64_t MICROS_PER_CENT = 10'000;

struct ServiceState {
    std::mutex dataFileLock;
    ImpressionLog impressionLog;
};

ServiceState& State() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("ImpressionLogService needs a running engine::Runtime");
    return rt->GetService<ServiceState>();
}

int64_t TotalMicros(const std::vector<Impression>& impressions) {
    int64_t total = 0;
    for (const Impression& i : impressions) total += i.CpmMicros();
    return total;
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
            std::lock_guard<std::mutex> guard(s.dataFileLock);
            std::ifstream in(GetDataFilePath(), std::ios::binary);
            if (!in) throw std::runtime_error(fmt::format("Could not read file '{}'", GetDataFilePath()));
            std::ostringstream buffer;
            buffer << in.rdbuf();
            text = buffer.str();
        }
        const nlohmann::json j = nlohmann::json::parse(text);
        s.impressionLog = j.is_object() ? ImpressionLog::FromJson(j) : ImpressionLog{};
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        return false;
    }
}

bool ImpressionLogService::SaveImpressionLog() {
    ServiceState& s = State();
    try {
        const std::string text = s.impressionLog.ToJson().dump();
        std::lock_guard<std::mutex> guard(s.dataFileLock);
        std::ofstream out(GetDataFilePath(), std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error(fmt::format("Could not write file '{}'", GetDataFilePath()));
        out << text;
        out.flush();
        if (!out) throw std::runtime_error(fmt::format("Could not write file '{}'", GetDataFilePath()));
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        return false;
    }
}

void ImpressionLogService::SaveNewImpression(Impression::Type type, int timestamp, float cpm) {
    try {
        const Impression impression{type, timestamp, cpm};
        SendImpressionEarnings(impression);
        ImpressionLog& log = State().impressionLog;
        const double days = std::trunc(static_cast<double>(ImpressionHelper::CurrentTimestamp() -
                                                           static_cast<int64_t>(log.firstStartTimestamp)) /
                                       SECONDS_PER_DAY);
        if (days >= ImpressionHelper::GetMaxTrackingDays()) return;
        log.impressions.push_back(impression);
        SaveImpressionLog();
        UpdateEvents();
        SendTotalEarnings(State().impressionLog.impressions);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

engine::Routine ImpressionLogService::SaveNewImpressionAsync(Impression::Type type, int timestamp,
                                                             float cpm) {
    SaveNewImpression(type, timestamp, cpm);
    co_return;
}

void ImpressionLogService::SendImpressionEarnings(const Impression& impression) {
    if (impression.cpm <= 0) return;
    const double value = Dollars(impression.CpmMicros());
    for (const char* name : {"ads_earnings", "ads_earnings_d1", "ads_earnings_d2", "ads_earnings_d3"})
        ImpressionHelper::TrackCurrencyEventWithValue(name, value, CURRENCY);
}

void ImpressionLogService::UpdateEvents() {
    try {
        // No reload from the file here: after a failed write the file lags behind memory, and
        // reading it back would drop the impression just logged.
        ImpressionLog& log = State().impressionLog;
        const std::vector<std::string> targets = ImpressionHelper::GetTargetEvents();
        for (const std::string& name : GetCurrentEvents()) {
            if (std::find(targets.begin(), targets.end(), name) == targets.end()) continue;
            if (std::find(log.registeredEvents.begin(), log.registeredEvents.end(), name) !=
                log.registeredEvents.end())
                continue;
            ImpressionHelper::TrackEvent(name);
            log.registeredEvents.push_back(name);
        }
        SaveImpressionLog();
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

std::vector<std::string> ImpressionLogService::GetCurrentEvents() {
    ImpressionLog& log = State().impressionLog;
    std::vector<std::string> names;
    if (log.impressions.empty()) return names;
    int64_t earliest = log.impressions.front().timestamp, latest = earliest, count = 0;
    for (const Impression& i : log.impressions) {
        earliest = std::min<int64_t>(earliest, i.timestamp);
        latest = std::max<int64_t>(latest, i.timestamp);
        count += i.type == Impression::Type::Rewarded ? 2 : 1;
    }
    const int64_t cents = TotalMicros(log.impressions) / MICROS_PER_CENT;
    if (log.firstStartTimestamp == 0) log.firstStartTimestamp = static_cast<int>(earliest - 1);

    const int64_t elapsed = latest - log.firstStartTimestamp;
    const int64_t daySeconds = static_cast<int64_t>(SECONDS_PER_DAY);
    const int64_t day = elapsed / daySeconds + (elapsed % daySeconds != 0 ? 1 : 0);

    names.reserve(static_cast<size_t>(count + cents));
    for (int64_t i = 1; i <= count; ++i) names.push_back(fmt::format("imp_d{0}_{1}", day, i));
    for (int64_t i = 1; i <= cents; ++i) names.push_back(fmt::format("ltv_d{0}_{1}", day, i));
    return names;
}

void ImpressionLogService::SendTotalEarnings(const std::vector<Impression>& impressions) {
    const int64_t total = TotalMicros(impressions);
    if (total > 0)
        ImpressionHelper::TrackCurrencyEventWithValue("ads_total_earnings", Dollars(total), CURRENCY);
}

}  // namespace game
