#include "kit/Runtime/Firebase/FirebaseEventBuilder.h"

#include <atomic>
#include <mutex>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/UA/CampaignType.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"

namespace kit {

namespace {
struct BuilderState {
    std::mutex lock;
    std::atomic<bool> ready{false};
    std::vector<FirebaseEventBuilder::FirebaseEvent> queue;
    std::vector<FirebaseEventBuilder::FirebaseEvent> delivered;
};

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
        bytes = 2, units = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        bytes = 3, units = 1;
    } else if ((lead & 0xF8) == 0xF0) {
        bytes = 4, units = 2;
    } else {
        bytes = 1, units = 1;  // a stray byte counts as one unit
    }
}
}  // namespace

FirebaseEventBuilder FirebaseEventBuilder::Handle(std::string eventName,
                                                  IAnalyticsEvent::IExtender* extender) {
    FirebaseEventBuilder builder(std::move(eventName));
    if (extender) return extender->Extend(builder);
    return builder;
}

FirebaseEventBuilder& FirebaseEventBuilder::WithContext(const AnalyticsGameContext& gameContext) {
    AddParameter("initial_config_version", gameContext.InitialConfigVersion);
    AddParameter("current_config_version", gameContext.CurrentConfigVersion);
    AddParameter("main_level_num", gameContext.CurrentLevel);
    AddParameter("session_event_id", gameContext.SessionEventId);
    AddParameter("session_id", gameContext.SessionId);
    // No attribution SDK runs in this build, so it never reports itself enabled.
    AddParameter("adjust_id", std::string());
    if (Ombrakit::Initialized()) AddParameter("ua_campaign_type", std::string(ToString(Ombrakit::UA().GetCampaignType())));
    return *this;
}

FirebaseEventBuilder& FirebaseEventBuilder::AddParameter(const std::string& name, const std::string& value) {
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

void FirebaseEventBuilder::LogEvent() {
    BuilderState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    FirebaseEvent event{eventName_, parameters_};
    if (!s.ready) {
        s.queue.push_back(std::move(event));
        return;
    }
    for (auto& queued : s.queue) s.delivered.push_back(std::move(queued));
    s.queue.clear();
    s.delivered.push_back(std::move(event));
}

bool FirebaseEventBuilder::FirebaseReady() {
    engine::Runtime* rt = engine::Runtime::Current();
    BuilderState* s = rt ? rt->FindService<BuilderState>() : nullptr;
    return s && s->ready;
}

void FirebaseEventBuilder::SetFirebaseReady(bool ready) {
    BuilderState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    s.ready = ready;
}

std::function<void(bool)> FirebaseEventBuilder::ReadySetter() {
    BuilderState* s = &State();
    return [s](bool ready) {
        std::lock_guard<std::mutex> guard(s->lock);
        s->ready = ready;
    };
}

std::vector<FirebaseEventBuilder::FirebaseEvent> FirebaseEventBuilder::Queue() {
    BuilderState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.queue;
}

std::vector<FirebaseEventBuilder::FirebaseEvent> FirebaseEventBuilder::Delivered() {
    BuilderState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.delivered;
}

std::string FirebaseEventBuilder::CutText(const std::string& text) {
    size_t pos = 0, units = 0;
    while (pos < text.size()) {
        size_t bytes = 0, u = 0;
        Utf8Unit(static_cast<unsigned char>(text[pos]), bytes, u);
        if (units + u > MAX_TEXT_LENGTH) return text.substr(0, pos);
        units += u;
        pos += bytes;
    }
    return text;
}

}  // namespace kit
