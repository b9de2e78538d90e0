#pragma once
// Hands work to the engine's main thread from any thread. The work runs at the dispatcher's next
// drain (later in the running drain when queued during one), never inside the call.
#include <functional>
#include <future>

#include "platform/engine/Routine.h"

namespace kit {

class IThreadingService {
public:
    virtual ~IThreadingService() = default;
    // Runs the action after `delay` seconds of real time (at once in the drain when 0 or less).
    virtual void ExecuteOnMainThread(std::function<void()> action, float delay) = 0;
    // Starts the routine on the dispatcher.
    virtual void ExecuteOnMainThread(engine::Routine routine) = 0;
    // As the first, with a future that ends when the action has run (with its error, if any).
    virtual std::shared_future<void> ExecuteOnMainThreadAsync(std::function<void()> action, float delay) = 0;
};

}  // namespace kit
