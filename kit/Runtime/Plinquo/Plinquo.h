#pragma once
// The kit's client of the makers' game platform: so far its state and its event call. Events are
// dropped until the client reports itself initialized; afterwards each goes to the platform's
// Android class with the twelve values it expects, recorded here in call order.
#include <string>
#include <vector>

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
    // The client's start-up moves it on; nothing else does.
    static void SetCurrentState(State state);

    // With the saved level and stage numbers; nothing before the client is initialized.
    static void SendEvent(const std::string& eventName, const std::string& context);

    static const std::vector<AndroidEvent>& SentEvents();
};

const char* ToString(Plinquo::State state);

}  // namespace kit
