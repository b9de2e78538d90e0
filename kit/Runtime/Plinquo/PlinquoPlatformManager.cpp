/*
 * Forwards events, start-up and the install-store query to the Android class through static Java
 * calls. SendEvent drops events until the client is initialized, then adds the client's source and
 * campaign and hands over to SendEventAndroid, which makes the Java call and records the event in
 * the analytics journal. Init does not itself change the client's state, so events stay blocked
 * until the client reports Initialized.
 */
#include "kit/Runtime/Plinquo/PlinquoPlatformManager.h"

#include <cstdint>

#include "kit/Runtime/Plinquo/Plinquo.h"
#include "platform/android/AndroidBridge.h"
#include "platform/engine/AnalyticsJournal.h"

namespace kit {

namespace {
android::AndroidJavaClass PlinquoJava() {
    return android::AndroidJavaClass(android::AndroidBridge::PLINQUO_CLASS);
}
}  // namespace

void PlinquoPlatformManager::SendEvent(const std::string& eventName, int level, int stage,
                                       const std::string& context, const std::string& appVersion,
                                       const std::string& device, const std::string& deviceId,
                                       const std::string& deviceIDFA, const std::string& deviceOS,
                                       const std::string& fps) {
    if (Plinquo::CurrentState() != Plinquo::State::Initialized) return;
    const Plinquo::ClientState& c = Plinquo::Client();
    SendEventAndroid(eventName, level, stage, context, appVersion, device, deviceId, deviceIDFA, deviceOS,
                     fps, c.source, c.campaign);
}

// Sends without looking at the client's state; that check is made in SendEvent alone.
void PlinquoPlatformManager::SendEventAndroid(const std::string& eventName, int level, int stage,
                                              const std::string& context, const std::string& appVersion,
                                              const std::string& device, const std::string& deviceId,
                                              const std::string& deviceIDFA, const std::string& deviceOS,
                                              const std::string& fps, const std::string& source,
                                              const std::string& campaign) {
    // Java methods are told apart by their argument types, so order and types here must match the
    // Java signature; the casts pin both numbers to a 32-bit Java int.
    PlinquoJava().CallStaticVoid("SendEvent", eventName, static_cast<int32_t>(level),
                                 static_cast<int32_t>(stage), context, appVersion, device, deviceId,
                                 deviceIDFA, deviceOS, fps, source, campaign);
    // The journal of what the platform reported; the device's identifiers stay out of it.
    nlohmann::ordered_json parameters;
    parameters["level"] = level;
    parameters["stage"] = stage;
    parameters["context"] = context;
    // An empty fps leaves the key out altogether, so readers of the journal must not count on it.
    if (!fps.empty()) parameters["fps"] = fps;
    engine::AnalyticsJournal::Current().Append("plinquo", eventName, parameters);
}

void PlinquoPlatformManager::Init(const std::string& appToken, const std::string& gameId) {
    PlinquoJava().CallStaticVoid("Init", appToken, gameId);
}

std::string PlinquoPlatformManager::getInstallStore() {
    return PlinquoJava().CallStatic<std::string>("getInstallStore");
}

}  // namespace kit
