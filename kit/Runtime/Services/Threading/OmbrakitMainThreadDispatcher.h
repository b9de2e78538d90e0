#pragma once
// Runs work from any thread on the main thread: each queued item starts one routine on this
// component at the next drain, and every frame's update drains the whole queue (items queued
// during the drain run in it too). Lives on its own object, kept across scenes.
//
// The queue is shared with the producers, so a worker still holding it when the dispatcher is
// gone queues into nothing instead of into freed memory.
#include <memory>

#include "kit/Runtime/Services/Threading/ExecutionQueue.h"
#include "kit/Runtime/Services/Threading/IThreadingService.h"
#include "platform/engine/Component.h"

namespace kit {

class OmbrakitMainThreadDispatcher : public engine::Behaviour, public IThreadingService {
public:
    static constexpr const char* TYPE_NAME = "OmbrakitMainThreadDispatcher";
    static constexpr const char* OBJECT_NAME = "Ombrakit-MainThreadDispatcher";

    using Item = std::function<void(OmbrakitMainThreadDispatcher&)>;
    using Queue = ExecutionQueue<Item>;

    void ExecuteOnMainThread(std::function<void()> action, float delay) override;
    void ExecuteOnMainThread(engine::Routine routine) override;
    std::shared_future<void> ExecuteOnMainThreadAsync(std::function<void()> action, float delay) override;

    // The producer side, for threads that must not reach the engine's object graph.
    const std::shared_ptr<Queue>& SharedQueue() const { return queue_; }
    // What ExecuteOnMainThread(action, delay) queues, for holders of the shared queue.
    static void Post(Queue& queue, std::function<void()> action, float delay);

    // Runs everything queued; the per-frame update calls it.
    void Drain();

protected:
    void Awake() override;
    void Update() override { Drain(); }

private:
    static engine::Routine RunAction(std::function<void()> action, float delay);
    static engine::Routine RunAsync(std::function<void()> action, float delay,
                                    std::shared_ptr<std::promise<void>> done);

    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

}  // namespace kit
