#include "platform/attribution/Adjust.h"

#include "platform/SettingsFile.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"

namespace attribution {

namespace {
struct State {
    std::optional<AdjustAttribution> attribution;
    State() {
        engine::Runtime* rt = engine::Runtime::Current();
        if (rt) attribution = Adjust::LoadSettings((rt->DataDir() / Adjust::SETTINGS_FILE).string());
    }
};

State& Current() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("Adjust needs a running engine::Runtime");
    return rt->GetService<State>();
}
}  // namespace

std::optional<AdjustAttribution> Adjust::GetAttribution() { return Current().attribution; }

void Adjust::SetAttribution(std::optional<AdjustAttribution> attribution) {
    Current().attribution = std::move(attribution);
}

std::optional<AdjustAttribution> Adjust::LoadSettings(const std::string& path) {
    using Settings = std::optional<AdjustAttribution>;
    return platform::ReadSettingsFile(path, Settings{}, [](const nlohmann::json& doc, Settings& s) {
        auto it = doc.find("attribution");
        if (it == doc.end() || it->is_null()) return;
        AdjustAttribution a;
        platform::ReadMember(*it, "network", a.network);
        platform::ReadMember(*it, "campaign", a.campaign);
        platform::ReadMember(*it, "adgroup", a.adgroup);
        platform::ReadMember(*it, "creative", a.creative);
        s = a;
    });
}

}  // namespace attribution
