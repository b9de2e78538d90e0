#include "kit/Runtime/Plinquo/Plinquo.h"

#include <memory>

#include "kit/Runtime/Config/AppRegistrySettings.h"
#include "kit/Runtime/Services/Data/CustomConfigTable.h"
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
    bool debugDevice = false;
    bool isLocalConfig = false;
    std::shared_ptr<RemoteGameConfig> remoteConfig = std::make_shared<RemoteGameConfig>();
    std::optional<std::string> remoteConfigJson;
    std::string version;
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

void Plinquo::SetCurrentState(State state) { Client().state = state; }

void Plinquo::Init() {
    ClientState& s = Client();
    if (s.state != State::Initial) return;
    s.state = State::Initializing;
    (void)PlinquoConfig::gameId();  // the client cannot start without the build settings
    s.state = State::Initialized;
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

const std::vector<Plinquo::AndroidEvent>& Plinquo::SentEvents() { return Client().sent; }

bool Plinquo::debugDevice() {
    engine::Runtime* rt = engine::Runtime::Current();
    ClientState* s = rt ? rt->FindService<ClientState>() : nullptr;
    return s && s->debugDevice;
}

void Plinquo::SetDebugDevice(bool value) { Client().debugDevice = value; }

bool Plinquo::isLocalConfig() { return Client().isLocalConfig; }

std::string Plinquo::appVersion() { return engine::Application::version(); }

std::string Plinquo::deviceId() { return engine::SystemInfo::deviceUniqueIdentifier(); }

std::string Plinquo::deviceIDFA() { return {}; }

const RemoteGameConfig& Plinquo::remoteConfig() { return *Client().remoteConfig; }

const std::optional<std::string>& Plinquo::remoteConfigJson() { return Client().remoteConfigJson; }

std::string Plinquo::remoteConfigVersion() { return Client().version; }

void Plinquo::ApplyRemoteConfig(const std::string& version, const std::string& gameSectionJson, bool isLocal) {
    ClientState& s = Client();
    auto parsed = std::dynamic_pointer_cast<RemoteGameConfig>(CustomConfigTable::Parse(
        gameSectionJson, [] { return std::make_shared<RemoteGameConfig>(); }, "RemoteGameConfig", true));
    // A game section that is no JSON object leaves the kit on its current sections.
    if (parsed) s.remoteConfig = std::move(parsed);
    s.remoteConfigJson = gameSectionJson;
    s.version = version;
    s.isLocalConfig = isLocal;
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
