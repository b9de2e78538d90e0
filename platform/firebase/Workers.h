#pragma once
// The simulated SDK's worker threads: started on demand, all joined when the SDK goes away, so no
// continuation outlives the runtime it was started in.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace firebase {

class Workers {
public:
    ~Workers() { JoinAll(); }
    // Runs fn on a new thread; after JoinAll began, runs it on the calling thread.
    void Spawn(std::function<void()> fn);
    // Whether any worker is still at work (its simulated delays run on the wall clock).
    bool Busy() const { return running_.load() > 0; }
    // Tells the workers to stop, then waits for them.
    void JoinAll();
    // Waits out a worker's simulated delay; false, early, once the workers were told to stop.
    bool SleepFor(std::chrono::milliseconds delay);

private:
    std::mutex lock_;
    std::condition_variable stop_;
    std::vector<std::thread> threads_;
    bool closed_ = false;
    std::atomic<int> running_{0};
};

}  // namespace firebase
