#pragma once
// The attribution SDK: session callback parameters, its start with an app token and environment,
// the install's attribution with a callback when it changes, the enabled state, the device's
// attribution id, events by token and ad revenue. Settings file "attribution.json" in the data
// folder, or tests. Main thread only. What it receives also goes to the analytics journal.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace attribution {

struct AdjustAttribution {
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string trackerToken;
    std::string adid;
    std::optional<double> costAmount;
    std::string costCurrency;
    bool operator==(const AdjustAttribution&) const = default;
};

enum class AdjustEnvironment { Sandbox, Production };
const char* ToString(AdjustEnvironment e);

struct AdjustConfig {
    std::string appToken;
    AdjustEnvironment environment = AdjustEnvironment::Sandbox;
    // Called on the main thread at the start when the install is attributed, and then at each
    // change of the attribution.
    std::function<void(const AdjustAttribution&)> attributionChangedDelegate;
};

struct AdjustEvent {
    std::string eventToken;
};

struct AdjustAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string adRevenueNetwork;
    std::string adRevenueUnit;
    std::string adRevenuePlacement;
};

class Adjust {
public:
    static constexpr const char* SETTINGS_FILE = "attribution.json";

    struct Settings {
        bool enabled = true;
        std::string adid;  // empty: one made from the device's id
        std::optional<AdjustAttribution> attribution;
    };

    static void AddSessionCallbackParameter(const std::string& key, const std::string& value);
    // Raises std::invalid_argument for an empty app token; a second start is ignored.
    static void Start(AdjustConfig config);
    static bool IsEnabled();
    // The device's attribution id: empty until the SDK has started.
    static std::string GetAdid();
    static void TrackEvent(const AdjustEvent& event);
    static void TrackAdRevenue(const AdjustAdRevenue& adRevenue);

    static std::optional<AdjustAttribution> GetAttribution();
    // Tests and tools: the attribution the SDK reports from now on (none: not attributed). A
    // change reaches the started SDK's callback.
    static void SetAttribution(std::optional<AdjustAttribution> attribution);
    static void SetEnabled(bool enabled);

    // What the SDK received, for tests and tools.
    static std::vector<std::pair<std::string, std::string>> SessionCallbackParameters();
    static bool Started();
    static AdjustEnvironment StartedEnvironment();
    static std::vector<AdjustEvent> TrackedEvents();
    static std::vector<AdjustAdRevenue> TrackedAdRevenues();

    // {"enabled": true, "adid": "", "attribution": {...} or null}; a missing file gives the
    // defaults, a malformed one raises.
    static Settings LoadConfig(const std::string& path);
    // Only the attribution of a settings file.
    static std::optional<AdjustAttribution> LoadSettings(const std::string& path) {
        return LoadConfig(path).attribution;
    }
};

}  // namespace attribution
