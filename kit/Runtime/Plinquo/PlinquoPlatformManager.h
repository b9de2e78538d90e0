#pragma once
// The calls into the makers' Android class "com.plinquo.Plinquo".
#include <string>

namespace kit {

class PlinquoPlatformManager {
public:
    // Dropped unless the client is initialized; else sent with the client's source and campaign.
    static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context,
                          const std::string& appVersion, const std::string& device,
                          const std::string& deviceId, const std::string& deviceIDFA,
                          const std::string& deviceOS, const std::string& fps);
    static void SendEventAndroid(const std::string& eventName, int level, int stage,
                                 const std::string& context, const std::string& appVersion,
                                 const std::string& device, const std::string& deviceId,
                                 const std::string& deviceIDFA, const std::string& deviceOS,
                                 const std::string& fps, const std::string& source,
                                 const std::string& campaign);
    static void Init(const std::string& appToken, const std::string& gameId);
    static std::string getInstallStore();
};

}  // namespace kit
