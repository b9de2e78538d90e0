/*
 * Turns an exception line from the engine's log into a JSON event carrying the active scene, the
 * message and the stack trace. LogCallback ignores every other log type, builds the report, masks
 * its text and passes it to the client's SendEvent. The time of the last report lives in the
 * client's shared state, while the guard against re-entry is kept per thread.
 */
#include "kit/Runtime/Plinquo/PlinquoDebug.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace kit {

std::string PlinquoDebug::PlinquoEngineException::ToJson() const {
    nlohmann::ordered_json j;
    j["scene"] = scene;
    j["exception"] = exception;
    j["stackTrace"] = stackTrace;
    return j.dump();
}

void PlinquoDebug::LogCallback(const std::string& condition, const std::string& stackTrace,
                               engine::LogType type) {
    if (type != engine::LogType::Exception) return;
    static thread_local bool reporting = false;  // a report's own failure line is not reported again
    if (reporting) return;
    reporting = true;
    try {
        Plinquo::ClientState& c = Plinquo::Client();
        const float now = engine::Time::realtimeSinceStartup();
        if (now - c.lastExceptionReport > ReportGapSeconds ||
            engine::Time::unscaledDeltaTime() < ReportGapSeconds) {
            c.lastExceptionReport = now;
            PlinquoEngineException report{engine::SceneManager::GetActiveScene().name(), condition,
                                          stackTrace};
            // The platform gets the text masked like every other report of the kit.
            Plinquo::SendEvent("engine_exception", Ombrakit::Secrets().Redact(report.ToJson()));
        }
    } catch (const std::exception& e) {
        Ombrakit::Logger().Log(Plinquo::LoggerOrigin, e.what());
    }
    // Reached after a caught failure too; left set, the flag would silence this thread for good.
    reporting = false;
}

}  // namespace kit
