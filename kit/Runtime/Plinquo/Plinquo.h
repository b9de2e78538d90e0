#pragma once
// The kit's client of the makers' game platform: one kept component on the object "[Plinquo]",
// with process-wide state in the running engine::Runtime.
//
// Init settles the device identity and the saved settings; the start-up routine then resolves the
// advertising id, runs the platform configuration, starts the platform's Android class and
// announces the app. Events are dropped until the client is initialized; afterwards each goes to
// the Android class with its twelve values in their fixed order.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/Runtime/Config/RemoteGameConfig.h"
#include "kit/Runtime/Plinquo/PlinquoLocalization.h"
#include "kit/Runtime/Plinquo/PlinquoSavedSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace kit {

class Plinquo : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "Plinquo";
    static constexpr const char* OBJECT_NAME = "[Plinquo]";
    static constexpr const char* SAVE_FILE_NAME = "/PlinquoSettings.json";
    static constexpr const char* FirstGameInstallVersionKey = "plinquo_init_app_version";
    static constexpr const char* FirstGameInstallTimeKey = "plinquo_init_install_time";
    static constexpr const char* InitialVersionKey = "game.initial_version";
    static constexpr const char* LoggerOrigin = "Plinquo";
    static constexpr float RemoteConfigPollInterval = 0.1f;  // game seconds
    static constexpr int64_t FocusRestartSeconds = 120;
    static constexpr int PingTicksPerBatch = 20;

    enum class State { Initial = 0, Initializing = 1, Initialized = 2 };

    // One call of the Android class's SendEvent, its arguments in their order.
    struct AndroidEvent {
        std::string eventName;
        int level = 0;
        int stage = 0;
        std::string context;
        std::string appVersion;
        std::string device;
        std::string deviceId;
        std::string deviceIDFA;
        std::string deviceOS;
        std::string fps;
        std::string source;
        std::string campaign;
    };

    // The client's process-wide state.
    struct ClientState {
        State CurrentState = State::Initial;
        engine::Ref<Plinquo> instance;
        PlinquoSavedSettings plinquoSavedSettings;
        std::string trackingPopupStatus;
        std::shared_ptr<RemoteGameConfig> remoteConfig = std::make_shared<RemoteGameConfig>();
        std::optional<std::string> remoteConfigJson;
        bool debugDevice = false;
        bool mediationDebugger = false;
        int32_t framesCountFPS = 0;
        int64_t timePause = 0;
        std::string appVersion, device, deviceId, deviceIDFA, deviceOS, plinquoSavePath;
        bool _level_started = false;
        std::string source, campaign, creative, tracker, externalDeviceId, sourceAppId;
        bool isLocalConfig = false;
        std::string installStore;
        std::optional<std::string> firstGameInstallAppVersion;
        int32_t firstGameInstallTime = 0;
        std::string appToken;
        std::string gameId;
        float lastExceptionReport = 0;
    };
    static ClientState& Client();

    static State CurrentState();
    // The client's start-up moves it on; tests hold it back with this.
    static void SetCurrentState(State state);
    // Starts the client (once, from Initial). Raises what reading the build settings raises.
    static void Init();
    static int32_t CurrentTimestampInSeconds();

    static void SendEvent(const std::string& eventName, const std::string& context);
    static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context);
    static void SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& fps);
    static void LevelStart(int level);
    static void LevelComplete(int level, const std::string& context);
    static void LevelFail(int level, const std::string& context);
    static void StageStart(int level, int stage);
    static void StageComplete(int level, int stage, const std::string& context);
    static void StageFail(int level, int stage, const std::string& context);
    static void SoftIncome(int amount, int total, const std::string& place);
    static void SoftOutcome(int amount, int total, const std::string& place);
    static void HardIncome(int amount, int total, const std::string& place);
    static void HardOutcome(int amount, int total, const std::string& place);
    static void SendAttribution(std::string source, std::string campaign, std::string creative,
                                std::string trackerToken, std::string externalDeviceId, std::string adGroup);
    static void SetUserSource(const std::string& userSource);
    // Once the client is initialized: "conversion_data" with the text, then the install's source,
    // campaign and creative from the map ("Organic" for an organic install), kept in the saved
    // record without writing it, and "conversion_data_saved" with the record.
    static void SendConversionData(std::map<std::string, std::string> conversionData, std::string json);

    // Pass-throughs to the kit's localisation, store and ads services.
    static std::string GetLocalizedText(const std::string& key, const std::optional<std::string>& val1 = {},
                                        const std::optional<std::string>& val2 = {},
                                        const std::optional<std::string>& val3 = {},
                                        const std::optional<std::string>& val4 = {},
                                        const std::optional<std::string>& val5 = {});
    static void OverrideLanguage(PlinquoLanguages language);
    void ShowRatePopup();
    static bool RewardedAvailable();
    static void ShowRewarded(const std::string& placementId, std::function<void(bool)> callback);
    static bool InterstitialAvailable();
    // The action runs whether or not an ad was shown.
    static void ShowInterstitial(const std::string& placementId, std::function<void()> action);
    static void ShowBanner();
    void TrackingPopupCallback(const std::string& status);
    static void LoadSettings();
    static void SaveSettings();

    // What reached the Android class's SendEvent, in call order.
    static std::vector<AndroidEvent> SentEvents();

    static bool debugDevice();
    static void SetDebugDevice(bool value);
    static bool mediationDebugger();
    static bool isLocalConfig();
    static std::string appVersion();
    static std::string deviceId();
    static std::string deviceIDFA();

    // The kit's sections: code defaults until a configuration is applied.
    static const RemoteGameConfig& remoteConfig();
    // The game section's JSON text of the applied configuration; none before.
    static const std::optional<std::string>& remoteConfigJson();
    // The applied configuration's version; empty before.
    static std::string remoteConfigVersion();
    // Applies a configuration's version and game section directly (tests and tools).
    static void ApplyRemoteConfig(const std::string& version, const std::string& gameSectionJson,
                                  bool isLocal);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    static engine::Routine InitRoutine();
    static engine::Routine CheckIdfa();
    static engine::Routine PingRoutine();
    static engine::Routine AttributionRoutine(std::vector<std::string> values);
    static engine::Routine ConversionDataRoutine(std::map<std::string, std::string> data, std::string json);
    static void SetFirstGameInstallValues();
    static void SendCurrency(const char* eventName, int amount, int total, const std::string& place);
    void MarkPaused();

    engine::Subscription logSubscription_;
};

const char* ToString(Plinquo::State state);

}  // namespace kit
