#include "kit/Runtime/Plinquo/Plinquo.h"

#include "platform/engine/Device.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"

namespace kit {

namespace {
struct ClientState {
    Plinquo::State state = Plinquo::State::Initial;
    int savedLevel = 0;
    int savedStage = 0;
    std::vector<Plinquo::AndroidEvent> sent;
};

ClientState& Client() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("Plinquo needs a running engine::Runtime");
    return rt->GetService<ClientState>();
}
}  // namespace

Plinquo::State Plinquo::CurrentState() {
    engine::Runtime* rt = engine::Runtime::Current();
    ClientState* s = rt ? rt->FindService<ClientState>() : nullptr;
    return s ? s->state : State::Initial;
}

void Plinquo::SetCurrentState(State state) {
    Client().state = state;
}

void Plinquo::SendEvent(const std::string& eventName, const std::string& context) {
    if (CurrentState() != State::Initialized) return;
    ClientState& s = Client();
    AndroidEvent e;
    e.eventName = eventName;
    e.level = s.savedLevel;
    e.stage = s.savedStage;
    e.context = context;
    e.appVersion = engine::Application::version();
    e.device = engine::SystemInfo::deviceModel();
    e.deviceId = engine::SystemInfo::deviceUniqueIdentifier();
    e.deviceOS = engine::SystemInfo::operatingSystem();
    s.sent.push_back(std::move(e));
}

const std::vector<Plinquo::AndroidEvent>& Plinquo::SentEvents() {
    return Client().sent;
}

const char* ToString(Plinquo::State state) {
    switch (state) {
        case Plinquo::State::Initial:
            return "Initial";
        case Plinquo::State::Initializing:
            return "Initializing";
        case Plinquo::State::Initialized:
            return "Initialized";
    }
    return "";
}

}  // namespace kit
