#pragma once
// The attribution SDK, as far as the install's attribution goes: the current attribution, or none
// while the install is not attributed. Set by the settings file "attribution.json" in the data
// folder or by tests.
#include <optional>
#include <string>

namespace attribution {

struct AdjustAttribution {
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
};

class Adjust {
public:
    static constexpr const char* SETTINGS_FILE = "attribution.json";

    static std::optional<AdjustAttribution> GetAttribution();
    // Tests and tools: the attribution the SDK reports from now on (none: not attributed).
    static void SetAttribution(std::optional<AdjustAttribution> attribution);

    // Reads a settings file: {"attribution": {"network", "campaign", "adgroup", "creative"}} or
    // {"attribution": null}; a missing file gives none, a malformed one raises.
    static std::optional<AdjustAttribution> LoadSettings(const std::string& path);
};

}  // namespace attribution
