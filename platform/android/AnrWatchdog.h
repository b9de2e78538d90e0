#pragma once
// The kit's watchdog class (ombrakit.AnrWatchdog): a thread that watches the main loop's
// heartbeat and counts an ANR each time no beat came for the timeout. One stall counts once,
// however long it lasts; the next beat ends it.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace android {

class AnrWatchdog {
public:
    AnrWatchdog() = default;
    ~AnrWatchdog();
    AnrWatchdog(const AnrWatchdog&) = delete;
    AnrWatchdog& operator=(const AnrWatchdog&) = delete;

    // Called by the main loop once a frame.
    void Beat() { heartbeat_.fetch_add(1, std::memory_order_relaxed); }

    // Starts the watch thread on the first call (timeout in milliseconds, at least 1); later calls
    // leave the running watch as it is. Answers whether an ANR has been detected so far.
    bool Initialize(int32_t timeoutMs);

    bool Running() const { return running_.load(); }
    int Detections() const { return detections_.load(); }
    // How many times the watch thread has looked at the heartbeat.
    uint64_t Looks() const { return looks_.load(); }
    // Blocks until at least `count` detections or until `limit` of wall time passed.
    bool WaitForDetections(int count, std::chrono::milliseconds limit);
    void Stop();

private:
    void Watch(std::chrono::milliseconds timeout);

    std::atomic<uint64_t> heartbeat_{0};
    std::atomic<int> detections_{0};
    std::atomic<uint64_t> looks_{0};
    std::atomic<bool> running_{false};
    std::mutex lock_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace android
