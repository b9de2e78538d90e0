/*
 * Gives each function its own thread until JoinAll closes the pool, wakes the sleepers and joins
 * everything.
 */
#include "platform/firebase/Workers.h"

namespace firebase {

void Workers::Spawn(std::function<void()> fn) {
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (!closed_) {
            ++running_;
            threads_.emplace_back([this, fn = std::move(fn)] {
                fn();
                --running_;
            });
            return;
        }
    }
    // Called without lock_, since fn may itself call Spawn or SleepFor.
    fn();
}

bool Workers::SleepFor(std::chrono::milliseconds delay) {
    std::unique_lock<std::mutex> guard(lock_);
    return !stop_.wait_for(guard, delay, [this] { return closed_; });
}

void Workers::JoinAll() {
    for (;;) {
        std::vector<std::thread> batch;
        {
            std::lock_guard<std::mutex> guard(lock_);
            closed_ = true;
            // Swapped out so joining happens unlocked; a worker being joined may still need lock_.
            batch.swap(threads_);
        }
        stop_.notify_all();
        if (batch.empty()) return;
        for (auto& t : batch)
            if (t.joinable()) t.join();
    }
}

}  // namespace firebase
