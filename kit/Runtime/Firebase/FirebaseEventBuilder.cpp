/*
 * Builds analytics events and delivers them to Firebase, holding them back while Firebase is not
 * ready. The chained calls append to one parameter list, and LogEvent turns name and list into a
 * FirebaseEvent that is sent or queued. Queue, ready flag and SDK pointer belong to one
 * BuilderState service of the running engine::Runtime, and the lock in ReadyFlag guards changes to
 * them. Setting the flag sends nothing by itself; the next LogEvent drains the queue. ReadySetter
 * has to be called while the runtime exists, but the function it returns works without it.
 */
#include "kit/Runtime/Firebase/FirebaseEventBuilder.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/UA/CampaignType.h"
#include "kit/Runtime/Services/Utils/TimeUtils.h"
#include "platform/attribution/Adjust.h"
#include "platform/engine/Device.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"
#include "platform/firebase/FirebaseSdk.h"
#include "platform/mediation/MediationSdk.h"

namespace kit {

namespace {
// The lock and the flag outlive the runtime's services for the Firebase start-up's worker, which
// may set the flag while the runtime is going away.
struct ReadyFlag {
    std::mutex lock;
    // Atomic because FirebaseReady reads it without taking the lock; writers and LogEvent do hold
    // the lock.
    std::atomic<bool> ready{false};
};

struct BuilderState {
    // Shared so that a function from ReadySetter keeps lock and flag alive after this state is
    // destroyed.
    std::shared_ptr<ReadyFlag> flag = std::make_shared<ReadyFlag>();
    std::deque<FirebaseEventBuilder::FirebaseEvent> queue;
    firebase::FirebaseSdk* sdk = nullptr;  // under the lock
};

// The caller must hold the lock, since the SDK pointer is looked up at the first send and kept for
// later ones.
void Send(BuilderState& s, const FirebaseEventBuilder::FirebaseEvent& e) {
    if (!s.sdk) s.sdk = &firebase::FirebaseSdk::Current();
    s.sdk->LogAnalyticsEvent({e.Name, e.Parameters});
}

BuilderState& State() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("FirebaseEventBuilder needs a running engine::Runtime");
    return rt->GetService<BuilderState>();
}

// Length in UTF-16 units of the UTF-8 sequence led by `lead`, and its byte count.
void Utf8Unit(unsigned char lead, size_t& bytes, size_t& units) {
    if (lead < 0x80) {
        bytes = 1, units = 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // The top bits of the lead byte give the length: 0xC3 & 0xE0 is 0xC0, so a sequence led by
        // 0xC3 takes two bytes and one unit.
        bytes = 2, units = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        bytes = 3, units = 1;
    } else if ((lead & 0xF8) == 0xF0) {
        // Code points above U+FFFF need a surrogate pair in UTF-16, hence two units.
        bytes = 4, units = 2;
    } else {
        bytes = 1, units = 1;  // a stray byte counts as one unit
    }
}
}  // namespace

FirebaseEventBuilder FirebaseEventBuilder::Handle(std::string eventName,
                                                  IAnalyticsEvent::IExtender* extender) {
    FirebaseEventBuilder builder(std::move(eventName));
    // What Extend returns replaces the builder, so an extender decides the final name and
    // parameters.
    if (extender) return extender->Extend(builder);
    return builder;
}

FirebaseEventBuilder& FirebaseEventBuilder::WithContext(const AnalyticsGameContext& gameContext) {
    AddParameter("initial_config_version", gameContext.InitialConfigVersion);
    AddParameter("current_config_version", gameContext.CurrentConfigVersion);
    AddParameter("main_level_num", gameContext.CurrentLevel);
    AddParameter("session_event_id", gameContext.SessionEventId);
    AddParameter("session_id", gameContext.SessionId);
    // The parameter is present even when Adjust is off; it then carries an empty string.
    AddParameter("adjust_id",
                 attribution::Adjust::IsEnabled() ? attribution::Adjust::GetAdid() : std::string());
    // UA() throws until the kit is initialized, so an event built during the boot goes without
    // this parameter instead of failing.
    if (Ombrakit::Initialized())
        AddParameter("ua_campaign_type", std::string(ToString(Ombrakit::UA().GetCampaignType())));
    return *this;
}

FirebaseEventBuilder& FirebaseEventBuilder::AddParameter(const std::string& name, const std::string& value) {
    // Parameters are appended without a look at earlier names, so adding the same name twice
    // leaves two entries. The value is cut, the name is not.
    parameters_.push_back({name, CutText(value)});
    return *this;
}

FirebaseEventBuilder& FirebaseEventBuilder::AddParameter(const std::string& name, double value) {
    parameters_.push_back({name, value});
    return *this;
}

FirebaseEventBuilder& FirebaseEventBuilder::AddInteger(const std::string& name, int64_t value) {
    parameters_.push_back({name, value});
    return *this;
}

FirebaseEventBuilder& FirebaseEventBuilder::WithEngineVersion() {
    return AddParameter("engine_version", engine::Application::engineVersion());
}

FirebaseEventBuilder& FirebaseEventBuilder::TimeSinceStart() {
    // The clock is read while the event is built, so an event that waits in the queue keeps its
    // original time.
    return AddParameter("time_since_start", static_cast<double>(TimeUtils::GetSecondsSinceProcessStarted()));
}

FirebaseEventBuilder& FirebaseEventBuilder::OnLevel(std::optional<int32_t> level) {
    AddParameter("game_type", "main");
    // Without a level the parameter is left out, which keeps an unknown level apart from level 0.
    if (level) AddParameter("level_num", *level);
    return *this;
}

FirebaseEventBuilder& FirebaseEventBuilder::WithProgress(const std::optional<LevelProgress>& progress) {
    if (!progress) return *this;
    AddParameter("duration_sec", static_cast<double>(progress->durationSec));
    return AddParameter("move_count", progress->moveCount);
}

FirebaseEventBuilder& FirebaseEventBuilder::AdInfo(const mediation::AdInfo& adInfo) {
    const std::optional<mediation::WaterfallInfo>& waterfall = adInfo.waterfallInfo;
    AddParameter("ad_source", adInfo.networkName);
    AddParameter("ad_unit_name", adInfo.adUnitIdentifier);
    AddParameter("ad_format", adInfo.adFormat);
    AddParameter("country_code", mediation::MediationSdk::Current().GetSdkConfiguration().countryCode);
    AddParameter("network_name", adInfo.networkName);
    AddParameter("network_placement", adInfo.networkPlacement);
    // Without waterfall data both texts are sent empty, so the set of eleven ad parameters stays
    // the same for any ad.
    AddParameter("waterfall_name", waterfall ? waterfall->name : std::string());
    AddParameter("waterfall_test_name", waterfall ? waterfall->testName : std::string());
    AddParameter("creative_id", adInfo.creativeIdentifier);
    AddParameter("currency", "USD");
    return AddParameter("value", adInfo.revenue);
}

void FirebaseEventBuilder::LogEvent() {
    BuilderState& s = State();
    // Held through the whole flush, so that events from several threads cannot overtake the queue.
    // Sending must not come back into LogEvent on the same thread, because std::mutex is not
    // recursive.
    std::lock_guard<std::mutex> guard(s.flag->lock);
    // A copy, so the builder stays intact and a second LogEvent logs the same event again.
    FirebaseEvent event{eventName_, parameters_};
    if (!s.flag->ready) {
        s.queue.push_back(std::move(event));
        return;
    }
    // Each queued event leaves the queue once sent, so a failure part-way sends none twice; this
    // event then waits behind the rest, in its place.
    try {
        // With A and B queued and C being logged, a failure on B leaves A sent and the queue
        // holding B, C.
        while (!s.queue.empty()) {
            Send(s, s.queue.front());
            s.queue.pop_front();
        }
    } catch (...) {
        s.queue.push_back(std::move(event));
        throw;
    }
    // The queue is empty by now; if this send throws, the event is not queued.
    Send(s, event);
}

bool FirebaseEventBuilder::FirebaseReady() {
    engine::Runtime* rt = engine::Runtime::Current();
    // FindService lets this be asked at any time: without a runtime or a BuilderState the answer
    // is false, where State() would throw.
    BuilderState* s = rt ? rt->FindService<BuilderState>() : nullptr;
    return s && s->flag->ready;
}

void FirebaseEventBuilder::SetFirebaseReady(bool ready) {
    BuilderState& s = State();
    std::lock_guard<std::mutex> guard(s.flag->lock);
    s.flag->ready = ready;
}

std::function<void(bool)> FirebaseEventBuilder::ReadySetter() {
    // The lambda owns a copy of the shared pointer, so it never has to reach the runtime or
    // BuilderState again.
    std::shared_ptr<ReadyFlag> flag = State().flag;
    return [flag](bool ready) {
        std::lock_guard<std::mutex> guard(flag->lock);
        flag->ready = ready;
    };
}

std::vector<FirebaseEventBuilder::FirebaseEvent> FirebaseEventBuilder::Queue() {
    BuilderState& s = State();
    std::lock_guard<std::mutex> guard(s.flag->lock);
    return {s.queue.begin(), s.queue.end()};
}

std::vector<FirebaseEventBuilder::FirebaseEvent> FirebaseEventBuilder::Delivered() {
    std::vector<FirebaseEvent> events;
    for (firebase::AnalyticsEvent& e : firebase::FirebaseSdk::Current().AnalyticsEvents())
        events.push_back({std::move(e.name), std::move(e.parameters)});
    return events;
}

std::string FirebaseEventBuilder::CutText(const std::string& text) {
    size_t pos = 0, units = 0;
    while (pos < text.size()) {
        size_t bytes = 0, u = 0;
        Utf8Unit(static_cast<unsigned char>(text[pos]), bytes, u);
        // A character is taken whole or not at all. After 99 ASCII letters a four-byte character
        // would make 99 + 2 = 101 units, so the text is cut at byte 99; a text of exactly 100
        // units is returned whole.
        if (units + u > MAX_TEXT_LENGTH) return text.substr(0, pos);
        units += u;
        // A sequence broken off at the end of the text can carry pos past size(), which just ends
        // the loop.
        pos += bytes;
    }
    return text;
}

}  // namespace kit
