#include "platform/firebase/Workers.h"

namespace firebase {

void Workers::Spawn(std::function<void()> fn) {
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (!closed_) {
            threads_.emplace_back(std::move(fn));
            return;
        }
    }
    fn();
}

void Workers::JoinAll() {
    for (;;) {
        std::vector<std::thread> batch;
        {
            std::lock_guard<std::mutex> guard(lock_);
            closed_ = true;
            batch.swap(threads_);
        }
        if (batch.empty()) return;
        for (auto& t : batch)
            if (t.joinable()) t.join();
    }
}

}  // namespace firebase
