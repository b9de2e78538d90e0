#pragma once
// Starts Firebase when the engine starts this component: the dependency check ends on a worker
// thread, whose continuation sets the crash-report keys and the event builder's ready flag and
// hands its log lines and timing event to the main thread through the dispatcher.
#include <optional>

#include "platform/engine/Component.h"

namespace kit {

class FirebaseInit : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "FirebaseInit";
    static constexpr const char* FirebaseVersion = "12.3.0";
    static constexpr const char* LoggerOrigin = "FirebaseInit";

    // Seconds since process start at which Firebase became ready; none before.
    static std::optional<float> InitTime();

protected:
    void Start() override;
};

}  // namespace kit
