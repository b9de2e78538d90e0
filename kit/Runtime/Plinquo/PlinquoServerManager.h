#pragma once
// Questions to the platform's server beyond its configuration.
#include <cstdint>
#include <functional>

#include "platform/engine/Routine.h"

namespace kit {

class PlinquoServerManager {
public:
    static constexpr const char* LoggerOrigin = "PlinquoServerManager";
    static constexpr float RequestTimeout = 3.f;  // seconds

    // The server's time ("ts_int" of its "/info" answer), or -1 on any failure; the answer goes
    // to `done` once the request ends.
    static engine::Routine GetServerTime(std::function<void(int64_t)> done);
};

}  // namespace kit
