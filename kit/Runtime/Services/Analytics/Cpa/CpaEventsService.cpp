/*
 * Turns configured milestones into tracker objects and drives them from counters kept in the
 * preferences. Each configuration entry becomes one tracker in the same order, chosen by its type
 * string. A completed level or an ad impression first updates its stored counter, then goes to
 * every tracker, and each tracker reacts only through the callbacks it overrides. A tracker that
 * fires sends its event back through the analytics service, so firing can re-enter the code that
 * reported the progress.
 */
#include "kit/Runtime/Services/Analytics/Cpa/CpaEventsService.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "kit/Runtime/Services/Analytics/Events/CpaAnalyticsEvent.h"
#include "kit/Runtime/Services/Analytics/Events/OmbrakitExceptionEvent.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsService.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "platform/engine/PlayerPrefs.h"

namespace kit {

using Tracker = CpaEventsService::CpaEventTracker;

// Keeps a reference to the service, not ownership, so the service must outlive the tracker.
CpaEventsService::CpaEventTracker::CpaEventTracker(IAnalyticsService& analyticsService, std::string eventKey,
                                                   std::optional<int32_t> targetLimit)
    : _analyticsService(analyticsService), _eventKey(std::move(eventKey)), _targetLimit(targetLimit) {}

// Empty defaults let each tracker type override just the one signal it counts and ignore the other
// two.
void Tracker::OnLevelCompleted(int32_t) {}
void Tracker::OnAdIntImpression(int32_t) {}
void Tracker::OnAdRwdImpression(int32_t) {}

// The flag is stored under the event key, not the milestone type, so changing an entry's type or
// target under the same key does not rearm it.
bool Tracker::EventTracked() const {
    return engine::PlayerPrefs::GetInt(EventTrackedKeyPrefix + _eventKey) == 1;
}

// Passing false writes 0, which lets the milestone fire again.
void Tracker::SetEventTracked(bool tracked) {
    engine::PlayerPrefs::SetInt(EventTrackedKeyPrefix + _eventKey, tracked ? 1 : 0);
}

// Fires at most once per stored flag, since a set flag ends the call before the target is looked
// at.
void Tracker::TrackWithLimit(int32_t currentValue, const char* description) {
    if (EventTracked()) return;
    // The test is "at least", not "equal", because a level can jump past its target: with a target
    // of 10, a value of 9 returns here, while 10 or 12 goes on to fire. A tracker with no target
    // never fires through this path.
    if (!_targetLimit || currentValue < *_targetLimit) return;
    TrackCpaEvent(_eventKey);
    // Set only after the track call returns, so if that call throws, the flag stays clear and a
    // later signal tries again.
    SetEventTracked(true);
    engine::Debug::Log(
        fmt::format("[CPA {0}] {1}:{2}/{3}", _eventKey, description, currentValue, *_targetLimit));
}

// Neither reads nor writes the fired flag, so it sends an event on every call.
void Tracker::TrackWithoutLimit(const char* description) {
    TrackCpaEvent(_eventKey);
    engine::Debug::Log("[CPA " + _eventKey + "] " + description);
}

void Tracker::TrackCpaEvent(const std::string& eventKey) {
    _analyticsService.TrackEvent<CpaAnalyticsEvent>(std::make_shared<CpaAnalyticsEvent>(eventKey));
}

class CpaEventsService::LevelCountCpaEventTracker : public Tracker {
public:
    using Tracker::Tracker;
    void OnLevelCompleted(int32_t maxLevel) override { TrackWithLimit(maxLevel, "Level count"); }
};
class CpaEventsService::AdIntCountCpaEventTracker : public Tracker {
public:
    using Tracker::Tracker;
    void OnAdIntImpression(int32_t totalCount) override {
        TrackWithLimit(totalCount, "Interstitial AD impression count");
    }
};
class CpaEventsService::AdRwdCountCpaEventTracker : public Tracker {
public:
    using Tracker::Tracker;
    void OnAdRwdImpression(int32_t totalCount) override {
        TrackWithLimit(totalCount, "Rewarded AD impression count");
    }
};
class CpaEventsService::LevelCompletedCpaEventTracker : public Tracker {
public:
    using Tracker::Tracker;
    void OnLevelCompleted(int32_t) override { TrackWithoutLimit("Level completed"); }
};
class CpaEventsService::AdIntImpressionCpaEventTracker : public Tracker {
public:
    using Tracker::Tracker;
    void OnAdIntImpression(int32_t) override { TrackWithoutLimit("Interstitial AD impression"); }
};
class CpaEventsService::AdRwdImpressionCpaEventTracker : public Tracker {
public:
    using Tracker::Tracker;
    void OnAdRwdImpression(int32_t) override { TrackWithoutLimit("Rewarded AD impression"); }
};
// Stands in for an entry that could not be built. It overrides no callback, so it sends nothing
// and its key never reaches the preferences.
class CpaEventsService::NoopCpaEventTracker : public Tracker {
public:
    explicit NoopCpaEventTracker(IAnalyticsService& analyticsService)
        : Tracker(analyticsService, "noop", std::nullopt) {}
};

std::unique_ptr<Tracker> CpaEventsService::Create(IAnalyticsService& service, const CpaEvent& e) {
    // An empty key also counts as blank, because all_of is true for an empty range. Taking
    // unsigned char matters, since isspace is undefined for negative char values.
    const bool blankKey = std::all_of(e.eventKey.begin(), e.eventKey.end(),
                                      [](unsigned char c) { return std::isspace(c) != 0; });
    if (blankKey) throw engine::ArgumentException("Event key is empty", "eventKey");
    // Runs only in the three count branches, so a value of 0 is rejected for level_count but
    // ignored for level_completed.
    auto counted = [&]() -> std::optional<int32_t> {
        if (e.value <= 0)
            throw engine::ArgumentException("targetLimit must be a positive number for event: " + e.eventKey,
                                            "targetLimit");
        return e.value;
    };
    using D = CpaEventDefinition;
    if (e.type == D::LevelCount)
        return std::make_unique<LevelCountCpaEventTracker>(service, e.eventKey, counted());
    if (e.type == D::AdIntCount)
        return std::make_unique<AdIntCountCpaEventTracker>(service, e.eventKey, counted());
    if (e.type == D::AdRwdCount)
        return std::make_unique<AdRwdCountCpaEventTracker>(service, e.eventKey, counted());
    if (e.type == D::LevelCompleted)
        return std::make_unique<LevelCompletedCpaEventTracker>(service, e.eventKey, std::nullopt);
    if (e.type == D::AdIntImpression)
        return std::make_unique<AdIntImpressionCpaEventTracker>(service, e.eventKey, std::nullopt);
    if (e.type == D::AdRwdImpression)
        return std::make_unique<AdRwdImpressionCpaEventTracker>(service, e.eventKey, std::nullopt);
    // Thrown for a type that matches none of the names exactly; the constructor catches it and
    // turns the entry into a no-op.
    throw engine::ArgumentException("Unsupported CPA event type: " + e.type, "type");
}

CpaEventsService::CpaEventsService(IAnalyticsService& analyticsService,
                                   const std::vector<CpaEvent>& cpaEvents) {
    for (const CpaEvent& e : cpaEvents) {
        // The try sits inside the loop, so one bad entry costs only itself and the entries after
        // it are still built.
        try {
            _eventTrackers.push_back(Create(analyticsService, e));
        } catch (const std::exception& failure) {
            analyticsService.TrackEvent<OmbrakitExceptionEvent>(std::make_shared<OmbrakitExceptionEvent>(
                OmbrakitExceptionEvent::Cause::Of(&failure),
                "Failure while setup CPA event tracker @ " + e.type));
            _eventTrackers.push_back(std::make_unique<NoopCpaEventTracker>(analyticsService));
        }
    }
    for (const auto& tracker : _eventTrackers) {
        tracker->OnLevelCompleted(MaxCompletedLevel());
        tracker->OnAdIntImpression(AdImpressionsInt());
        tracker->OnAdRwdImpression(AdImpressionsRwd());
    }
}

CpaEventsService::~CpaEventsService() = default;

void CpaEventsService::TrackLevelComplete(int32_t level) {
    // Only a new highest level passes. With 7 stored, 5 and 7 are dropped, while 9 is stored and
    // passed on; a later 8 is then dropped too.
    if (MaxCompletedLevel() >= level) return;
    // Stored before the trackers run, so a nested report of the same level, made while an event is
    // handled, stops at the check above.
    SetMaxCompletedLevel(level);
    for (const auto& tracker : _eventTrackers) tracker->OnLevelCompleted(level);
}

// Each call adds exactly one to the counter of its own ad type; types other than rewarded and
// interstitial change nothing.
void CpaEventsService::TrackAdImpression(AdType adType) {
    if (adType == AdType::Rewarded) {
        SetAdImpressionsRwd(AdImpressionsRwd() + 1);
        // Read once before the loop, so all trackers see the same total even if handling one of
        // their events raises the counter again.
        const int32_t total = AdImpressionsRwd();
        for (const auto& tracker : _eventTrackers) tracker->OnAdRwdImpression(total);
    } else if (adType == AdType::Interstitial) {
        SetAdImpressionsInt(AdImpressionsInt() + 1);
        const int32_t total = AdImpressionsInt();
        for (const auto& tracker : _eventTrackers) tracker->OnAdIntImpression(total);
    }
}

int32_t CpaEventsService::MaxCompletedLevel() {
    return engine::PlayerPrefs::GetInt(MaxCompletedLevelKey);
}
// Writes the value as given, without the highest-level check and without telling the trackers;
// those steps belong to TrackLevelComplete.
void CpaEventsService::SetMaxCompletedLevel(int32_t v) {
    engine::PlayerPrefs::SetInt(MaxCompletedLevelKey, v);
}
int32_t CpaEventsService::AdImpressionsInt() {
    return engine::PlayerPrefs::GetInt(AdImpressionsIntKey);
}
void CpaEventsService::SetAdImpressionsInt(int32_t v) {
    engine::PlayerPrefs::SetInt(AdImpressionsIntKey, v);
}
int32_t CpaEventsService::AdImpressionsRwd() {
    return engine::PlayerPrefs::GetInt(AdImpressionsRwdKey);
}
void CpaEventsService::SetAdImpressionsRwd(int32_t v) {
    engine::PlayerPrefs::SetInt(AdImpressionsRwdKey, v);
}

}  // namespace kit
