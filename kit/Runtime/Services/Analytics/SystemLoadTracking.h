#pragma once
// Start-up timings of the process, in seconds since it started; each written once.
#include <optional>

namespace kit {

class SystemLoadTracking {
public:
    struct Times {
        std::optional<float> PlinquoInitStarted;
        std::optional<float> PlinquoInitialized;
    };
    static Times& Current();
};

}  // namespace kit
