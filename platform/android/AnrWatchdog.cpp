/*
 * Runs a background thread that compares a heartbeat counter with its last seen value and counts a
 * detection when the counter stands still for the timeout. The counters are atomics, while lock_
 * guards stop_ and the thread handle, and wake_ cuts the thread's sleep short when Stop is called.
 */
#include "platform/android/AnrWatchdog.h"

#include <algorithm>

namespace android {

AnrWatchdog::~AnrWatchdog() {
    Stop();
}

bool AnrWatchdog::Initialize(int32_t timeoutMs) {
    std::lock_guard<std::mutex> guard(lock_);
    if (!thread_.joinable()) {
        stop_ = false;
        running_ = true;
        thread_ = std::thread(&AnrWatchdog::Watch, this, std::chrono::milliseconds(std::max(timeoutMs, 1)));
    }
    return detections_.load() > 0;
}

// Moves the thread out under the lock but joins it after release: Watch must retake lock_ to see
// stop_, so joining while holding it would deadlock. A second call finds no thread to join.
void AnrWatchdog::Stop() {
    std::thread t;
    {
        std::lock_guard<std::mutex> guard(lock_);
        stop_ = true;
        t = std::move(thread_);
    }
    wake_.notify_all();
    if (t.joinable()) t.join();
    running_ = false;
}

bool AnrWatchdog::WaitForDetections(int count, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (detections_.load() < count) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void AnrWatchdog::Watch(std::chrono::milliseconds timeout) {
    using Clock = std::chrono::steady_clock;
    // Several looks per timeout, so a stall is seen soon after it passes the limit.
    const auto interval =
        std::clamp(timeout / 4, std::chrono::milliseconds(1), std::chrono::milliseconds(250));
    // The starting count is the baseline, so a loop that never beats is also detected, one timeout
    // after the start.
    uint64_t lastBeat = heartbeat_.load(std::memory_order_relaxed);
    auto lastChange = Clock::now();
    bool stalled = false;
    std::unique_lock<std::mutex> guard(lock_);
    while (!wake_.wait_for(guard, interval, [this] { return stop_; })) {
        const uint64_t beat = heartbeat_.load(std::memory_order_relaxed);
        const auto now = Clock::now();
        if (beat != lastBeat) {
            lastBeat = beat;
            lastChange = now;
            stalled = false;
        } else if (!stalled && now - lastChange >= timeout) {
            stalled = true;
            detections_.fetch_add(1);
        }
        looks_.fetch_add(1);
    }
}

}  // namespace android
