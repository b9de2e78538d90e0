#pragma once
// What the mediation SDK tells about one ad and the waterfall that found it.
#include <optional>
#include <string>
#include <vector>

namespace mediation {

struct NetworkResponseInfo {
    std::string networkName;
    bool filled = false;
    long latencyMillis = 0;
};

struct WaterfallInfo {
    std::string name;
    std::string testName;
    long latencyMillis = 0;
    std::vector<NetworkResponseInfo> networkResponses;
};

struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;  // "INTER", "REWARDED", "BANNER", "MREC"
    std::string networkName;
    std::string networkPlacement;
    std::string placement;  // the placement of the show call; empty until shown
    std::string creativeIdentifier;
    double revenue = 0;  // USD for this impression
    std::optional<WaterfallInfo> waterfallInfo;
};
// The SDK's one-line text of the record, for log lines.
std::string ToString(const AdInfo& info);

struct ErrorInfo {
    // Codes this SDK gives.
    static constexpr int NO_FILL = 204;
    static constexpr int NOT_INITIALIZED = -5201;
    static constexpr int AD_NOT_READY = -24;
    static constexpr int AD_ALREADY_SHOWING = -23;
    static constexpr int DISPLAY_FAILED = -4205;

    int code = 0;
    std::string message;
    std::optional<WaterfallInfo> waterfallInfo;
};
std::string ToString(const ErrorInfo& error);

struct Reward {
    std::string label;
    int amount = 0;
};

struct MediatedNetworkInfo {
    std::string name;
    std::string adapterVersion;
};

struct SdkConfiguration {
    bool isSuccessfullyInitialized = false;
    std::string countryCode;
};

}  // namespace mediation
