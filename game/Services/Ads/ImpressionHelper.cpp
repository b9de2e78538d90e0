/*
 * Supplies the impression log with its time, its configured limits and its event sending. Time
 * comes from a replaceable clock stored per runtime, with the system clock as fallback. Each
 * tracking call sends to Firebase only when that is ready, and to Plinquo regardless.
 */
#include "game/Services/Ads/ImpressionHelper.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "game/Config/GameConfigWrapper.h"
#include "kit/Runtime/Firebase/FirebaseEventBuilder.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "platform/engine/Runtime.h"

namespace game {

namespace {
// Held as a runtime service, so a replaced clock applies to one runtime and does not leak into the
// next.
struct Clock {
    std::function<double()> utcSeconds;
};

double SystemUtcSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

int ImpressionHelper::CurrentTimestamp() {
    engine::Runtime* rt = engine::Runtime::Current();
    Clock* clock = rt ? rt->FindService<Clock>() : nullptr;
    // Falls back to the system clock when there is no runtime, no stored clock, or a stored clock
    // whose function is empty.
    const double seconds = clock && clock->utcSeconds ? clock->utcSeconds() : SystemUtcSeconds();
    // Under the default rounding mode 100.5 becomes 100 and 101.5 becomes 102.
    return static_cast<int>(std::nearbyint(seconds));
}

void ImpressionHelper::SetClock(std::function<double()> utcSeconds) {
    engine::Runtime::Current()->GetService<Clock>().utcSeconds = std::move(utcSeconds);
}

int ImpressionHelper::GetMaxTrackingDays() {
    return GameConfigWrapper::GetConfig().impressionMaxTrackingDays;
}

std::vector<std::string> ImpressionHelper::GetTargetEvents() {
    return GameConfigWrapper::GetConfig().impressionEvents;
}

void ImpressionHelper::TrackEvent(const std::string& eventName) {
    // An event sent before Firebase is ready is skipped there, not queued by this code.
    if (kit::FirebaseEventBuilder::FirebaseReady()) kit::FirebaseEventBuilder::Handle(eventName).LogEvent();
    kit::Plinquo::SendEvent(eventName, "");
}

void ImpressionHelper::TrackEventWithValue(const std::string& eventName, double value) {
    if (kit::FirebaseEventBuilder::FirebaseReady())
        kit::FirebaseEventBuilder::Handle(eventName).AddParameter(PARAM_VALUE, value).LogEvent();
    // Firebase receives the full double, while this text is rounded to two decimals: 0.126 is sent
    // as "0.13".
    kit::Plinquo::SendEvent(eventName, fmt::format("{:.2f}", value));
}

void ImpressionHelper::TrackCurrencyEventWithValue(const std::string& eventName, double value,
                                                   const std::string& currency) {
    if (kit::FirebaseEventBuilder::FirebaseReady())
        kit::FirebaseEventBuilder::Handle(eventName)
            .AddParameter(PARAM_VALUE, value)
            .AddParameter(PARAM_CURRENCY, currency)
            .LogEvent();
    // Amount and currency share one string here, so 1.5 with "USD" becomes "1.50 USD".
    kit::Plinquo::SendEvent(eventName, fmt::format("{0:.2f} {1}", value, currency));
}

}  // namespace game
