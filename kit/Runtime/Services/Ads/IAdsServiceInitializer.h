#pragma once
// The ads start-up: its routine ends once the lazy ads front has been switched to the real
// service (no time-out).
#include "platform/engine/Routine.h"

namespace kit {

class IAdsServiceInitializer {
public:
    virtual ~IAdsServiceInitializer() = default;
    virtual engine::Routine Initialize() = 0;
};

}  // namespace kit
