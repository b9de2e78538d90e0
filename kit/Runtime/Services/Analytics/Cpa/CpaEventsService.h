#pragma once
// Attribution milestones from the remote configuration: a highest completed level, a number of
// interstitial or rewarded impressions, or each new completed level or impression. Counters and
// the fired flags of once-only milestones live in the preferences, so they hold across runs.
// Main thread only; fed by the analytics service from the events it handles.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/Runtime/Config/RemoteGameConfig.h"
#include "kit/Runtime/Services/Analytics/Models/AdType.h"

namespace kit {

class IAnalyticsService;

class CpaEventsService {
public:
    static constexpr const char* MaxCompletedLevelKey = "CpaEventsService.MaxCompletedLevel";
    static constexpr const char* AdImpressionsIntKey = "CpaEventsService.AdImpressionsInt";
    static constexpr const char* AdImpressionsRwdKey = "CpaEventsService.AdImpressionsRwd";
    static constexpr const char* EventTrackedKeyPrefix = "AdjustCpaTracker.Events.";

    struct CpaEventDefinition {
        static constexpr const char* LevelCount = "level_count";
        static constexpr const char* AdIntCount = "ad_int_count";
        static constexpr const char* AdRwdCount = "ad_rwd_count";
        static constexpr const char* LevelCompleted = "level_completed";
        static constexpr const char* AdIntImpression = "ad_int_impression";
        static constexpr const char* AdRwdImpression = "ad_rwd_impression";
    };

    class CpaEventTracker {
    public:
        CpaEventTracker(IAnalyticsService& analyticsService, std::string eventKey,
                        std::optional<int32_t> targetLimit);
        virtual ~CpaEventTracker() = default;
        virtual void OnLevelCompleted(int32_t maxLevel);
        virtual void OnAdIntImpression(int32_t totalCount);
        virtual void OnAdRwdImpression(int32_t totalCount);

        const std::string& EventKey() const { return _eventKey; }
        const std::optional<int32_t>& TargetLimit() const { return _targetLimit; }
        // The fired flag of a once-only milestone, shared by milestones of one key.
        bool EventTracked() const;
        void SetEventTracked(bool tracked);

    protected:
        void TrackWithLimit(int32_t currentValue, const char* description);
        void TrackWithoutLimit(const char* description);
        void TrackCpaEvent(const std::string& eventKey);

    private:
        IAnalyticsService& _analyticsService;
        std::string _eventKey;
        std::optional<int32_t> _targetLimit;
    };

    class LevelCountCpaEventTracker;
    class AdIntCountCpaEventTracker;
    class AdRwdCountCpaEventTracker;
    class LevelCompletedCpaEventTracker;
    class AdIntImpressionCpaEventTracker;
    class AdRwdImpressionCpaEventTracker;
    class NoopCpaEventTracker;

    // Builds the trackers (a milestone that cannot be built becomes a no-op, reported as a kit
    // exception event), then feeds them the stored counters.
    CpaEventsService(IAnalyticsService& analyticsService, const std::vector<CpaEvent>& cpaEvents);
    ~CpaEventsService();

    void TrackLevelComplete(int32_t level);
    void TrackAdImpression(AdType adType);

    static int32_t MaxCompletedLevel();
    static void SetMaxCompletedLevel(int32_t value);
    static int32_t AdImpressionsInt();
    static void SetAdImpressionsInt(int32_t value);
    static int32_t AdImpressionsRwd();
    static void SetAdImpressionsRwd(int32_t value);

    const std::vector<std::unique_ptr<CpaEventTracker>>& Trackers() const { return _eventTrackers; }

private:
    static std::unique_ptr<CpaEventTracker> Create(IAnalyticsService& analyticsService,
                                                   const CpaEvent& cpaEvent);

    std::vector<std::unique_ptr<CpaEventTracker>> _eventTrackers;
};

}  // namespace kit
