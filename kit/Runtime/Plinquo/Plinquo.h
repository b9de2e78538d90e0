#pragma once
// The kit's client of the makers' game platform: its state, the facts other services read, the
// platform configuration it holds and its event call.
//
// So far the client starts at once from the build settings (Init reads the game id, so missing
// settings raise there) and holds the kit's code defaults until a configuration is applied; the
// fetch of the configuration and the platform's Android start-up are still to come. Events are
// dropped until the client is initialized; afterwards each goes out with the twelve values the
// platform's Android class expects, recorded here in call order.
#include <optional>
#include <string>
#include <vector>

#include "kit/Runtime/Config/RemoteGameConfig.h"

namespace kit {

class Plinquo {
  public:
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

    static State CurrentState();
    // The client's start-up moves it on; tests hold it back with this.
    static void SetCurrentState(State state);
    // Starts the client: Initial → Initialized. Raises what reading the build settings raises.
    static void Init();

    // With the saved level and stage numbers; nothing before the client is initialized.
    static void SendEvent(const std::string& eventName, const std::string& context);
    static const std::vector<AndroidEvent>& SentEvents();

    static bool debugDevice();
    static void SetDebugDevice(bool value);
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
    // Applies a platform configuration: its version and game section text (kit members that do
    // not convert keep their defaults).
    static void ApplyRemoteConfig(const std::string& version, const std::string& gameSectionJson, bool isLocal);
};

const char* ToString(Plinquo::State state);

}  // namespace kit
