#pragma once
// A log of the ad impressions of the first days after the first start, kept as one JSON file in
// the persistent data path, and the analytics it feeds: revenue events for every paid
// impression, and one-off milestones ("imp_d1_10": ten impressions on day 1, rewarded counting
// twice; "ltv_d1_15": 15 cents on day 1) that the configuration asks for.
//
// The log in memory is the truth: a failed file write is logged and the next successful write
// carries everything. Revenue is summed in millionths of a dollar, so whole cents add up exactly.
#include <cstdint>
#include <string>
#include <vector>

#include "game/Services/Ads/Impression.h"
#include "game/Services/Ads/ImpressionLog.h"
#include "platform/engine/Routine.h"

namespace game {

class ImpressionLogService {
public:
    static constexpr const char* DataFileName = "ad_impression_log.json";
    static constexpr const char* CURRENCY = "USD";

    // Loads the file when it exists; otherwise stamps the first start now and writes the file.
    static void Init();
    static void SaveNewImpression(Impression::Type type, int timestamp, float cpm);
    // For the routine runner: one step that logs the impression.
    static engine::Routine SaveNewImpressionAsync(Impression::Type type, int timestamp, float cpm);

    static std::string GetDataFilePath();
    // Both catch and log every error; the log in memory then stays as it was. False on error.
    static bool LoadImpressionLog();
    static bool SaveImpressionLog();

    static void SendImpressionEarnings(const Impression& impression);
    static void UpdateEvents();
    // Where the milestones stand: the day of the latest impression since the first start, the
    // impressions counted (rewarded twice) and the whole cents earned.
    struct Milestones {
        int64_t day = 0;
        int64_t count = 0;
        int64_t cents = 0;
    };
    static Milestones GetCurrentMilestones();
    // Every milestone name reached so far, one per impression counted and per cent earned; for
    // tests and tools (UpdateEvents checks the configured names against GetCurrentMilestones).
    static std::vector<std::string> GetCurrentEvents();
    static void SendTotalEarnings(const std::vector<Impression>& impressions);

    static const ImpressionLog& GetImpressionLog();
};

}  // namespace game
