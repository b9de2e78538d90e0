/*
 * Runs the game-platform client from start-up through event sending, with nearly all methods
 * working on one ClientState held by the running engine::Runtime. Init fills that state and starts
 * InitRoutine, which moves it to Initialized; the SendEvent overloads and SendFPSEvent check for
 * that state and drop the call otherwise. Level and stage calls also write the saved record, from
 * which the short SendEvent and the ping batches take their level and stage. PingRoutine turns the
 * frames counted by Update into per-second samples, and the focus and pause callbacks decide when
 * a return to the app counts as a new start.
 */
#include "kit/Runtime/Plinquo/Plinquo.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "kit/Runtime/Config/AppRegistrySettings.h"
#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/PlinquoDebug.h"
#include "kit/Runtime/Plinquo/PlinquoPlatformManager.h"
#include "kit/Runtime/Plinquo/PlinquoRemoteConfig.h"
#include "kit/Runtime/Services/Data/CustomConfigTable.h"
#include "kit/Runtime/Services/Utils/AtomicFile.h"
#include "platform/android/AndroidBridge.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Device.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace kit {

namespace {
// Drops the fraction of a second, unlike CurrentTimestampInSeconds, which rounds: 1000.6 s gives
// 1000 here and 1001 there. Used for the length of an absence, where both ends are cut the same
// way.
int64_t UnixSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

// Throws without a running runtime, so code that may run outside one has to ask CurrentState() or
// debugDevice() first; both answer a default instead.
Plinquo::ClientState& Plinquo::Client() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("Plinquo needs a running engine::Runtime");
    return rt->GetService<ClientState>();
}

// Answers Initial when there is no runtime or no state yet. The event methods test this before
// they touch Client(), so an early event is dropped without raising.
Plinquo::State Plinquo::CurrentState() {
    engine::Runtime* rt = engine::Runtime::Current();
    ClientState* s = rt ? rt->FindService<ClientState>() : nullptr;
    return s ? s->CurrentState : State::Initial;
}

void Plinquo::SetCurrentState(State state) {
    Client().CurrentState = state;
}

int32_t Plinquo::CurrentTimestampInSeconds() {
    using namespace std::chrono;
    // Goes through milliseconds so that llround can pick the nearest second: 1500 ms becomes 2,
    // 1499 ms becomes 1.
    const double ms =
        static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    return static_cast<int32_t>(std::llround(ms / 1000.0));
}

void Plinquo::Init() {
    ClientState& s = Client();
    // Lets one call through: the state leaves Initial on the next line, before anything that could
    // lead back here, so a repeated call makes no second object.
    if (s.CurrentState != State::Initial) return;
    s.CurrentState = State::Initializing;
    // SAVE_FILE_NAME begins with a slash, so the two parts join without a separator. The path must
    // be set before LoadSettings and SaveSettings below use it.
    s.plinquoSavePath = engine::Application::persistentDataPath() + SAVE_FILE_NAME;
    // The client cannot start without the build settings; the token is kept out of every log.
    const AppMarketConfig& market = Ombrakit::CurrentAppMarketConfig();
    s.gameId = market.plinquoGameId;
    s.appToken = market.plinquoAppToken;

    engine::GameObject* go = engine::GameObject::Create(OBJECT_NAME);
    engine::Runtime::Current()->DontDestroyOnLoad(go);
    s.instance = go->AddComponent<Plinquo>();

    // LoadSettings leaves the record as it is when the file is missing or unreadable, so the
    // defaults have to be in place first.
    s.plinquoSavedSettings = PlinquoSavedSettings{};
    LoadSettings();
    s.appVersion = engine::Application::version();
    s.device = engine::SystemInfo::deviceModel();
    // The identifier is written on the first run and read back from then on, so the id sent with
    // events stays the same while the save file survives, even if the engine later reports another
    // one.
    if (s.plinquoSavedSettings.deviceId.empty()) {
        s.plinquoSavedSettings.deviceId = engine::SystemInfo::deviceUniqueIdentifier();
        SaveSettings();
    }
    s.deviceId = s.plinquoSavedSettings.deviceId;
    // Attribution saved by an earlier run is restored here, ahead of any new SendAttribution call.
    s.source = s.plinquoSavedSettings.source;
    s.campaign = s.plinquoSavedSettings.campaign;
    s.deviceOS = engine::SystemInfo::operatingSystem();
    s.installStore = PlinquoPlatformManager::getInstallStore();
    s.instance->StartRoutine(InitRoutine());
}

// Starts the lookup on the Java side, then polls the static flag "CheckIdfa" once per frame and
// reads "IDFA" after the flag turns false.
engine::Routine Plinquo::CheckIdfa() {
    android::AndroidJavaClass java(android::AndroidBridge::PLINQUO_CLASS);
    java.CallStaticVoid("determineAdvertisingInfo");
    // Gives the Java side one frame before the first look at the flag.
    co_await engine::NextFrame{};
    while (java.GetStatic<bool>("CheckIdfa")) co_await engine::NextFrame{};
    ClientState& s = Client();
    s.deviceIDFA = java.GetStatic<std::string>("IDFA");
    // The advertising id never reaches a log line or a report.
    Ombrakit::Secrets().Add(s.deviceIDFA);
}

// The order matters: the advertising id comes first, then the configuration, whose version may
// replace the app version that the install record and each event use.
engine::Routine Plinquo::InitRoutine() {
    co_await CheckIdfa();
    ClientState& s = Client();
    // The configuration runs as its own routine on the same component, and this one polls for its
    // end every 0.1 game seconds instead of awaiting it directly.
    s.instance->StartRoutine(PlinquoRemoteConfig::RemoteConfigRoutine());
    while (!PlinquoRemoteConfig::initialized()) co_await engine::WaitSeconds{RemoteConfigPollInterval};
    if (!PlinquoRemoteConfig::version().empty()) s.appVersion = PlinquoRemoteConfig::version();
    PlinquoPlatformManager::Init(s.appToken, s.gameId);
    // Must precede the "app_start" below, because SendEvent drops whatever comes before
    // Initialized.
    s.CurrentState = State::Initialized;
    SetFirstGameInstallValues();
    SendEvent("app_start", "");
    s.instance->StartRoutine(PingRoutine());
}

// Version and time are stored under separate keys and handled apart, so either one can be filled
// in while the other is kept. Both are written once and read back on later starts.
void Plinquo::SetFirstGameInstallValues() {
    ClientState& s = Client();
    if (engine::PlayerPrefs::HasKey(FirstGameInstallVersionKey)) {
        s.firstGameInstallAppVersion = engine::PlayerPrefs::GetString(FirstGameInstallVersionKey);
    } else {
        // An install that already holds the older key keeps that value: with "1.0" stored there
        // and "1.4" running, "1.0" is recorded. Without it, the current version counts as the
        // first.
        s.firstGameInstallAppVersion = engine::PlayerPrefs::HasKey(InitialVersionKey)
                                           ? engine::PlayerPrefs::GetString(InitialVersionKey)
                                           : s.appVersion;
        engine::PlayerPrefs::SetString(FirstGameInstallVersionKey, *s.firstGameInstallAppVersion);
        engine::PlayerPrefs::Save();
    }
    if (!engine::PlayerPrefs::HasKey(FirstGameInstallTimeKey)) {
        s.firstGameInstallTime = CurrentTimestampInSeconds();
        engine::PlayerPrefs::SetInt(FirstGameInstallTimeKey, s.firstGameInstallTime);
        engine::PlayerPrefs::Save();
    } else {
        s.firstGameInstallTime = engine::PlayerPrefs::GetInt(FirstGameInstallTimeKey);
    }
}

// Takes one frame-rate sample per real second and sends them in batches. A batch closes after 20
// ticks or when the level mark flips, so no batch mixes play inside a level with time outside one.
engine::Routine Plinquo::PingRoutine() {
    float lastTick = engine::Time::realtimeSinceStartup();
    int ticks = 0;
    bool previousMark = Client()._level_started;
    std::vector<int> samples;
    // Frames counted before this routine began would otherwise inflate the first sample.
    Client().framesCountFPS = 0;
    while (engine::Application::isPlaying()) {
        co_await engine::WaitRealtime{1.0f};
        ClientState& s = Client();
        ++ticks;
        const float now = engine::Time::realtimeSinceStartup();
        const float elapsed = now - lastTick;
        // Divides by the measured time, not by 1, since the wait can overrun: 60 frames in 1.2 s
        // give 50. The test guards against a zero interval.
        const int fps = elapsed > 0 ? static_cast<int>(static_cast<float>(s.framesCountFPS) / elapsed) : 0;
        lastTick = now;
        s.framesCountFPS = 0;
        // The batch goes out before the current sample is added. The first full batch therefore
        // holds 19 samples; the twentieth opens the next one, which then reaches 20. A flip in the
        // very first second sends "[]".
        if (previousMark != s._level_started || ticks >= PingTicksPerBatch) {
            const std::string text = fmt::format("[{}]", fmt::join(samples, ","));
            // The batch describes the time before the flip, hence previousMark and not the present
            // mark. Outside a level both values are 0.
            const int level = previousMark ? s.plinquoSavedSettings.level : 0;
            const int stage = previousMark ? s.plinquoSavedSettings.stage : 0;
            SendFPSEvent("ping", level, stage, text);
            samples.clear();
            ticks = 0;
        }
        // A second in which the mark flipped belongs partly to each side, so its sample is left
        // out of both batches.
        if (previousMark == s._level_started) samples.push_back(fps);
        previousMark = s._level_started;
    }
}

// Fills in the level and stage last saved by LevelStart and StageStart; these outlive the end of a
// level and, through the save file, a restart.
void Plinquo::SendEvent(const std::string& eventName, const std::string& context) {
    if (CurrentState() != State::Initialized) return;
    const ClientState& s = Client();
    SendEvent(eventName, s.plinquoSavedSettings.level, s.plinquoSavedSettings.stage, context);
}

void Plinquo::SendEvent(const std::string& eventName, int level, int stage, const std::string& context) {
    if (CurrentState() != State::Initialized) return;
    const ClientState& s = Client();
    // The last argument is the frame-rate text, empty for ordinary events. SendFPSEvent is the
    // counterpart that leaves the context empty instead.
    PlinquoPlatformManager::SendEvent(eventName, level, stage, context, s.appVersion, s.device, s.deviceId,
                                      s.deviceIDFA, s.deviceOS, "");
}

void Plinquo::SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& fps) {
    if (CurrentState() != State::Initialized) return;
    const ClientState& s = Client();
    PlinquoPlatformManager::SendEvent(eventName, level, stage, "", s.appVersion, s.device, s.deviceId,
                                      s.deviceIDFA, s.deviceOS, fps);
}

// The level is saved and the mark set even when the event itself is dropped, so PingRoutine and
// later events know the level once the client is up.
void Plinquo::LevelStart(int level) {
    SendEvent("level_start", level, 0, "");
    ClientState& s = Client();
    s.plinquoSavedSettings.level = level;
    SaveSettings();
    s._level_started = true;
}

// Clears the mark but leaves the saved level alone, so events sent between levels still carry the
// one just finished. LevelFail does the same.
void Plinquo::LevelComplete(int level, const std::string& context) {
    SendEvent("level_complete", level, 0, context);
    Client()._level_started = false;
}

void Plinquo::LevelFail(int level, const std::string& context) {
    SendEvent("level_fail", level, 0, context);
    Client()._level_started = false;
}

void Plinquo::StageStart(int level, int stage) {
    SendEvent("stage_start", level, stage, "");
    // Only the stage is stored; the level passed in goes into the event, while the saved one stays
    // what LevelStart set.
    Client().plinquoSavedSettings.stage = stage;
    SaveSettings();
}

void Plinquo::StageComplete(int level, int stage, const std::string& context) {
    SendEvent("stage_complete", level, stage, context);
}

void Plinquo::StageFail(int level, int stage, const std::string& context) {
    SendEvent("stage_fail", level, stage, context);
}

void Plinquo::SendCurrency(const char* eventName, int amount, int total, const std::string& place) {
    // The ordered type keeps insertion order, giving {"amount":5,"total":105,"place":"shop"}; the
    // plain json type would sort the keys. dump() throws if place is not valid UTF-8.
    nlohmann::ordered_json j;
    j["amount"] = amount;
    j["total"] = total;
    j["place"] = place;
    SendEvent(eventName, j.dump());
}

void Plinquo::SoftIncome(int amount, int total, const std::string& place) {
    SendCurrency("soft_income", amount, total, place);
}
void Plinquo::SoftOutcome(int amount, int total, const std::string& place) {
    SendCurrency("soft_outcome", amount, total, place);
}
void Plinquo::HardIncome(int amount, int total, const std::string& place) {
    SendCurrency("hard_income", amount, total, place);
}
void Plinquo::HardOutcome(int amount, int total, const std::string& place) {
    SendCurrency("hard_outcome", amount, total, place);
}

void Plinquo::SendAttribution(std::string source, std::string campaign, std::string creative,
                              std::string trackerToken, std::string externalDeviceId, std::string adGroup) {
    ClientState& s = Client();
    // Before Init there is no component to run the routine, so the values are dropped. After Init
    // they wait for Initialized.
    if (!s.instance) return;
    s.instance->StartRoutine(
        AttributionRoutine({std::move(source), std::move(campaign), std::move(creative),
                            std::move(trackerToken), std::move(externalDeviceId), std::move(adGroup)}));
}

// Takes the values by value because they must live in the routine across its waits. The positions
// follow SendAttribution's argument order; the last one, adGroup there, is stored as sourceAppId.
engine::Routine Plinquo::AttributionRoutine(std::vector<std::string> v) {
    while (CurrentState() != State::Initialized) co_await engine::NextFrame{};
    ClientState& s = Client();
    s.source = v[0];
    s.campaign = v[1];
    s.creative = v[2];
    s.tracker = v[3];
    s.externalDeviceId = v[4];
    s.sourceAppId = v[5];
    PlinquoSavedSettings& saved = s.plinquoSavedSettings;
    saved.source = s.source;
    saved.campaign = s.campaign;
    saved.creative = s.creative;
    saved.tracker = s.tracker;
    saved.externalDeviceId = s.externalDeviceId;
    saved.sourceAppId = s.sourceAppId;
    // SaveSettings already logs standard exceptions; this stops anything else from leaving the
    // routine. The values in memory stay set either way.
    try {
        SaveSettings();
    } catch (...) {
    }
}

// Takes effect at once, without waiting for Initialized, so an attribution routine still waiting
// will overwrite it when it resumes.
void Plinquo::SetUserSource(const std::string& userSource) {
    ClientState& s = Client();
    s.source = userSource;
    s.plinquoSavedSettings.source = userSource;
    SaveSettings();
}

void Plinquo::TrackingPopupCallback(const std::string& status) {
    Client().trackingPopupStatus = status;
}

// Keeps the current record when the file is absent, when FromJson yields nothing, or when reading
// throws; only the last case is logged.
void Plinquo::LoadSettings() {
    ClientState& s = Client();
    if (!std::filesystem::exists(s.plinquoSavePath)) return;
    try {
        if (std::optional<PlinquoSavedSettings> loaded =
                PlinquoSavedSettings::FromJson(AtomicFile::Read(s.plinquoSavePath)))
            s.plinquoSavedSettings = std::move(*loaded);
    } catch (const std::exception& e) {
        // The error text is fixed, while the path and the cause, which vary, go into a separate
        // warning.
        engine::Debug::LogError("Plinquo save file was invalid!");
        engine::Debug::LogWarning(s.plinquoSavePath + ": " + e.what());
    }
}

// A failed write is logged and not raised, so callers carry on with the record in memory.
void Plinquo::SaveSettings() {
    ClientState& s = Client();
    try {
        AtomicFile::Write(s.plinquoSavePath, s.plinquoSavedSettings.ToJson());
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Setting save exception: ") + e.what());
    }
}

void Plinquo::OnEnable() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) return;
    // The subscription is held as a member so that OnDisable can end it; while it lives, each log
    // message is handed to PlinquoDebug.
    logSubscription_ = rt->Log().logMessageReceived.Subscribe(
        [](const std::string& condition, const std::string& stackTrace, engine::LogType type) {
            PlinquoDebug::LogCallback(condition, stackTrace, type);
        });
}

void Plinquo::OnDisable() {
    logSubscription_.Reset();
}

void Plinquo::Update() {
    // PingRoutine reads this count and sets it back to 0 about once a second.
    ++Client().framesCountFPS;
}

void Plinquo::MarkPaused() {
    Client().timePause = UnixSeconds();
}

void Plinquo::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        MarkPaused();
        return;
    }
    ClientState& s = Client();
    // Zero means the app has not been left yet. With the mark at 1000, a return at 1119 does
    // nothing, while one at 1120 starts the platform class again and announces the app anew.
    if (s.timePause > 0 && UnixSeconds() - s.timePause >= FocusRestartSeconds) {
        PlinquoPlatformManager::Init(s.appToken, s.gameId);
        SendEvent("app_start", "");
    }
}

// Only the pause is recorded; the return is judged in OnApplicationFocus. When both callbacks
// report a departure, the later mark counts.
void Plinquo::OnApplicationPause(bool paused) {
    if (paused) MarkPaused();
}

std::vector<Plinquo::AndroidEvent> Plinquo::SentEvents() {
    std::vector<AndroidEvent> out;
    // Both helpers fall back to an empty text or 0 when a recorded argument has another type, so
    // reading the calls does not throw on it.
    auto text = [](const android::JavaValue& v) {
        const auto* s = std::get_if<std::string>(&v);
        return s ? *s : std::string();
    };
    auto number = [](const android::JavaValue& v) {
        const auto* i = std::get_if<int32_t>(&v);
        return i ? *i : 0;
    };
    for (const auto& call :
         android::AndroidBridge::Current().CallsOf(android::AndroidBridge::PLINQUO_CLASS, "SendEvent")) {
        // Calls with another argument count are left out, which keeps the fixed indexes below
        // within range.
        if (call.args.size() != 12) continue;
        const auto& a = call.args;
        out.push_back({text(a[0]), number(a[1]), number(a[2]), text(a[3]), text(a[4]), text(a[5]), text(a[6]),
                       text(a[7]), text(a[8]), text(a[9]), text(a[10]), text(a[11])});
    }
    return out;
}

// Answers false without a runtime or state, where the neighbouring getters go through Client() and
// raise.
bool Plinquo::debugDevice() {
    engine::Runtime* rt = engine::Runtime::Current();
    ClientState* s = rt ? rt->FindService<ClientState>() : nullptr;
    return s && s->debugDevice;
}

void Plinquo::SetDebugDevice(bool value) {
    Client().debugDevice = value;
}
bool Plinquo::mediationDebugger() {
    return Client().mediationDebugger;
}
bool Plinquo::isLocalConfig() {
    return Client().isLocalConfig;
}

// Falls back to the engine's version until Init has filled the state; after the configuration has
// run, its version may be the one answered.
std::string Plinquo::appVersion() {
    const ClientState& s = Client();
    return s.appVersion.empty() ? engine::Application::version() : s.appVersion;
}

std::string Plinquo::deviceId() {
    const ClientState& s = Client();
    return s.deviceId.empty() ? engine::SystemInfo::deviceUniqueIdentifier() : s.deviceId;
}

std::string Plinquo::deviceIDFA() {
    return Client().deviceIDFA;
}

// The reference points into the shared configuration, which ApplyRemoteConfig can replace, so
// callers should fetch it afresh rather than keep it.
const RemoteGameConfig& Plinquo::remoteConfig() {
    // A configuration without a game section leaves the kit on its code defaults.
    static const RemoteGameConfig defaults;
    const ClientState& s = Client();
    return s.remoteConfig ? *s.remoteConfig : defaults;
}

const std::optional<std::string>& Plinquo::remoteConfigJson() {
    return Client().remoteConfigJson;
}

std::string Plinquo::remoteConfigVersion() {
    return PlinquoRemoteConfig::version();
}

void Plinquo::ApplyRemoteConfig(const std::string& version, const std::string& gameSectionJson,
                                bool isLocal) {
    ClientState& s = Client();
    auto parsed = std::dynamic_pointer_cast<RemoteGameConfig>(CustomConfigTable::Parse(
        gameSectionJson, [] { return std::make_shared<RemoteGameConfig>(); }, "RemoteGameConfig", true));
    // A game section that is no JSON object leaves the kit on its current sections.
    if (parsed) s.remoteConfig = std::move(parsed);
    // Text, version and local flag are stored even when the parse gave nothing, so
    // remoteConfigJson() can hold a text whose sections were not taken over.
    s.remoteConfigJson = gameSectionJson;
    PlinquoRemoteConfig::Current().version = version;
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
    // Reached only by a value cast from outside the enum; the switch has no default, so compilers
    // can warn when a new state is not handled.
    return "";
}

}  // namespace kit
