#pragma once
// The simulated SDK's worker threads: started on demand, all joined when the SDK goes away, so no
// continuation outlives the runtime it was started in.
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
    // Tells the workers to stop, then waits for them.
    void JoinAll();
    // Waits out a worker's simulated delay; false, early, once the workers were told to stop.
    bool SleepFor(std::chrono::milliseconds delay);

private:
    std::mutex lock_;
    std::condition_variable stop_;
    std::vector<std::thread> threads_;
    bool closed_ = false;
};

}  // namespace firebase
