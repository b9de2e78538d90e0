/*
 * Keeps what the attribution calls receive in one State, a service of the running runtime that
 * Current() fetches. The State begins with the settings file's values; events and ad revenue are
 * added to it and also appended to the analytics journal. Start stores the config and reports a
 * known attribution through Notify, which SetAttribution uses again for later changes.
 */
#include "platform/attribution/Adjust.h"

#include <fmt/format.h>

#include <functional>
#include <stdexcept>

#include "platform/SettingsFile.h"
#include "platform/engine/AnalyticsJournal.h"
#include "platform/engine/Device.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"

namespace attribution {

namespace {
struct State {
    Adjust::Settings settings;
    bool started = false;
    AdjustConfig config;
    std::vector<std::pair<std::string, std::string>> sessionParameters;
    std::vector<AdjustEvent> events;
    std::vector<AdjustAdRevenue> adRevenues;
    // Reads the settings as the State is built, so a malformed file raises from there. Without a
    // runtime the defaults stay: enabled, no id, not attributed.
    State() {
        engine::Runtime* rt = engine::Runtime::Current();
        if (rt) settings = Adjust::LoadConfig((rt->DataDir() / Adjust::SETTINGS_FILE).string());
    }
};

State& Current() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("Adjust needs a running engine::Runtime");
    return rt->GetService<State>();
}

// Does nothing before the start, without an attribution or without a callback.
void Notify(State& s) {
    if (s.started && s.settings.attribution && s.config.attributionChangedDelegate) {
        // A copy, so the filled-in id does not enter the settings, and a callback that calls
        // SetAttribution does not change the value it is reading.
        AdjustAttribution a = *s.settings.attribution;
        if (a.adid.empty()) a.adid = Adjust::GetAdid();
        s.config.attributionChangedDelegate(a);
    }
}
}  // namespace

const char* ToString(AdjustEnvironment e) {
    return e == AdjustEnvironment::Production ? "Production" : "Sandbox";
}

void Adjust::AddSessionCallbackParameter(const std::string& key, const std::string& value) {
    // A repeated key is kept as another entry, in call order.
    Current().sessionParameters.emplace_back(key, value);
}

void Adjust::Start(AdjustConfig config) {
    // Tested before anything else, so an empty token raises even after a successful start.
    if (config.appToken.empty()) throw std::invalid_argument("Adjust app token is empty");
    State& s = Current();
    if (s.started) return;
    // Set before Notify, since both Notify and GetAdid test it. It also makes a Start from inside
    // the callback return at once.
    s.started = true;
    s.config = std::move(config);
    Notify(s);
}

bool Adjust::IsEnabled() {
    return Current().settings.enabled;
}

std::string Adjust::GetAdid() {
    State& s = Current();
    if (!s.started) return {};
    if (!s.settings.adid.empty()) return s.settings.adid;
    // Stable for one device, as the real id is for one install.
    const size_t h = std::hash<std::string>{}(engine::SystemInfo::deviceUniqueIdentifier());
    // Two zero-padded halves of 16 hex digits, the second derived from the first: h = 1 gives
    // 0000000000000001 followed by 9e3779b97f4a7c14.
    return fmt::format("{:016x}{:016x}", h, h ^ 0x9e3779b97f4a7c15ull);
}

void Adjust::TrackEvent(const AdjustEvent& event) {
    Current().events.push_back(event);
    engine::AnalyticsJournal::Current().Append("attribution", event.eventToken,
                                               nlohmann::ordered_json::object());
}

void Adjust::TrackAdRevenue(const AdjustAdRevenue& r) {
    Current().adRevenues.push_back(r);
    // An ordered_json keeps its keys in the order they are added here.
    nlohmann::ordered_json p;
    p["source"] = r.source;
    p["revenue"] = r.revenue;
    p["currency"] = r.currency;
    p["network"] = r.adRevenueNetwork;
    p["unit"] = r.adRevenueUnit;
    p["placement"] = r.adRevenuePlacement;
    engine::AnalyticsJournal::Current().Append("attribution", "ad_revenue", p);
}

std::optional<AdjustAttribution> Adjust::GetAttribution() {
    return Current().settings.attribution;
}

void Adjust::SetAttribution(std::optional<AdjustAttribution> attribution) {
    State& s = Current();
    // Compared before the move below empties the argument. Going from attributed to none counts as
    // a change, but Notify then has nothing to report.
    const bool changed = s.settings.attribution != attribution;
    s.settings.attribution = std::move(attribution);
    if (changed) Notify(s);
}

void Adjust::SetEnabled(bool enabled) {
    Current().settings.enabled = enabled;
}

std::vector<std::pair<std::string, std::string>> Adjust::SessionCallbackParameters() {
    return Current().sessionParameters;
}
bool Adjust::Started() {
    return Current().started;
}
AdjustEnvironment Adjust::StartedEnvironment() {
    // Before the start this is the config's default, Sandbox.
    return Current().config.environment;
}
std::vector<AdjustEvent> Adjust::TrackedEvents() {
    // Returns a copy, so later events do not appear in a list already taken.
    return Current().events;
}
std::vector<AdjustAdRevenue> Adjust::TrackedAdRevenues() {
    return Current().adRevenues;
}

Adjust::Settings Adjust::LoadConfig(const std::string& path) {
    return platform::ReadSettingsFile(path, Settings{}, [](const platform::SettingsMembers& m, Settings& s) {
        m.Read("enabled", s.enabled);
        m.Read("adid", s.adid);
        const nlohmann::json* it = m.Object(m.Doc(), "attribution");
        // Leaves the optional empty, which means not attributed.
        if (!it) return;
        const std::string where = "attribution";
        AdjustAttribution a;
        m.Read(*it, "network", a.network, where);
        m.Read(*it, "campaign", a.campaign, where);
        m.Read(*it, "adgroup", a.adgroup, where);
        m.Read(*it, "creative", a.creative, where);
        m.Read(*it, "trackerToken", a.trackerToken, where);
        m.Read(*it, "adid", a.adid, where);
        m.Read(*it, "costAmount", a.costAmount, where);
        m.Read(*it, "costCurrency", a.costCurrency, where);
        s.attribution = a;
    });
}

}  // namespace attribution
