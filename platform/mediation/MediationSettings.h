#pragma once
// How the simulated ad SDKs behave, from "mediation_settings.json" in the persistent data path
// (every member optional, see README.md) or set by tests. Times are seconds of the engine's real
// time; rates are chances from 0 to 1, drawn from generators seeded by `seed`.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/mediation/AdFormat.h"
#include "platform/mediation/AdInfo.h"

namespace mediation {

enum class InitOutcome { Success, Failure, Silent };
const char* ToString(InitOutcome o);

struct FormatSettings {
    float fillRate = 1.0f;
    float loadLatency = 0.5f;
    float loadLatencyJitter = 0.0f;  // up to this much more, drawn per load
    int failFirstLoads = 0;          // the first N loads of the format fail whatever the fill rate
    float displayFailureRate = 0.0f;
    double revenueMin = 0.002;  // USD per impression, drawn per ad
    double revenueMax = 0.02;
};

struct HeaderBiddingSettings {
    float bidRate = 0.8f;  // chance a bid request wins a bid
    float latency = 0.3f;
    bool sendThrows = false;  // sending a request raises
    std::string pricePoint = "t1p2";
};

struct AdQualitySettings {
    std::optional<std::string> initError;  // the start completes with this error
    bool initSilent = false;               // the start never completes
    float initLatency = 0.3f;
    float blockRate = 0.0f;  // chance a watched ad is blocked when it loads
    std::vector<std::string> blockReasons = {"MALICIOUS_CONTENT"};
    float verdictLatency = 0.1f;
    std::string version = "2.3.1";
};

struct MediationSettings {
    static constexpr const char* FILE_NAME = "mediation_settings.json";

    std::optional<uint32_t> seed;  // none: the runtime's seed
    InitOutcome initOutcome = InitOutcome::Success;
    float initLatency = 0.5f;
    std::string countryCode = "US";
    std::string sdkVersion = "7.4.0";
    std::vector<MediatedNetworkInfo> networks = {
        {"Northwind Ads", "4.1.0.2"}, {"Bluefin Exchange", "2.9.1.0"}, {"Kestrel Media", "1.12.0.1"}};
    bool tablet = false;
    FormatSettings interstitial;
    FormatSettings rewarded;
    FormatSettings banner;
    FormatSettings mrec;
    float rewardRate = 1.0f;  // chance the player watches a rewarded ad to its reward
    std::string rewardLabel = "reward";
    int rewardAmount = 1;
    // Seconds a full-screen ad stays on screen before the player closes it; negative: until
    // MediationSdk::CloseAd.
    float closeAfter = 3.0f;
    float bannerRetry = 10.0f;  // a banner or MREC that failed to load tries again after this
    HeaderBiddingSettings headerBidding;
    AdQualitySettings adQuality;

    const FormatSettings& For(AdFormat f) const;

    // Members absent from the document keep their defaults; a member of the wrong type or an
    // unknown value raises engine::FormatException naming it.
    static MediationSettings FromJson(const nlohmann::json& doc);
    // The file's settings; the defaults without a file, or (with an error logged) for a file that
    // cannot be read.
    static MediationSettings Load(const std::filesystem::path& file);
};

}  // namespace mediation
