#pragma once
// Reports the engine's exceptions to the platform as "engine_exception" events.
#include <string>

#include "platform/engine/Debug.h"

namespace kit {

class PlinquoDebug {
public:
    static constexpr float ReportGapSeconds = 5.0f;

    struct PlinquoEngineException {
        std::string scene;
        std::string exception;
        std::string stackTrace;
        std::string ToJson() const;
    };

    static void LogCallback(const std::string& condition, const std::string& stackTrace,
                            engine::LogType type);
};

}  // namespace kit
