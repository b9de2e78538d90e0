#pragma once
// Helpers of the kit's boot tests: a facade on a fresh object, stepping until a condition with a
// wall-clock bound (for work that finishes on worker threads), and recording analytics handlers.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Analytics/IFirebaseEventHandler.h"
#include "kit/Runtime/Services/Utils/TypeName.h"
#include "platform/engine/GameObject.h"
#include "tests/support/World.h"

namespace kittest {

inline kit::Ombrakit* AddFacade(const char* name = "Ombrakit") {
    return engine::GameObject::Create(name)->AddComponent<kit::Ombrakit>();
}

// Steps frames until pred holds; false when `wallSeconds` of real time passed first.
inline bool StepUntil(test::World& world, const std::function<bool()>& pred, double wallSeconds = 5.0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > until) return false;
        world.Step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// A Firebase sink for events of type T that appends "<T>" to a shared log.
template <typename T>
class RecordingHandler : public kit::IAnalyticsEventHandler, public kit::IFirebaseEventHandler<T> {
public:
    explicit RecordingHandler(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}
    std::type_index EventType() const override { return typeid(T); }
    void TrackFirebaseEvent(const T& e, const kit::AnalyticsGameContext&,
                            kit::IAnalyticsEvent::IExtender*) override {
        log_->push_back(kit::TypeName(typeid(T)));
        events.push_back(e);
    }
    std::vector<T> events;

private:
    std::shared_ptr<std::vector<std::string>> log_;
};

}  // namespace kittest
