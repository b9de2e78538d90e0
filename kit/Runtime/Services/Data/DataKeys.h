#pragma once
#include <cstdint>
#include <limits>

namespace kit {

class DataKeys {
public:
    static constexpr const char* InitialVersion = "game.initial_version";
    static constexpr const char* SessionNumber = "game.session_number";

    // The session after `current`, held at the largest 32-bit number.
    static constexpr int32_t NextSessionNumber(int32_t current) {
        return current >= std::numeric_limits<int32_t>::max() ? current : current + 1;
    }
};

}  // namespace kit
