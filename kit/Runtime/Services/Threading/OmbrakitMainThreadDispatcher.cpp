/*
 * Turns calls from any thread into routines on the main thread. The ExecuteOnMainThread variants
 * only wrap their work in a queue item; Drain later takes the items in order and lets each start
 * its routine on this component.
 */
#include "kit/Runtime/Services/Threading/OmbrakitMainThreadDispatcher.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace kit {

void OmbrakitMainThreadDispatcher::Awake() {
    if (engine::Runtime* rt = engine::Runtime::Current()) rt->DontDestroyOnLoad(gameObject());
}

void OmbrakitMainThreadDispatcher::Post(Queue& queue, std::function<void()> action, float delay) {
    // The dispatcher comes in as an argument when the item runs, so the item holds no pointer to
    // it and may outlive it in the queue.
    queue.Enqueue([action = std::move(action), delay](OmbrakitMainThreadDispatcher& d) mutable {
        d.StartRoutine(RunAction(std::move(action), delay));
    });
}

void OmbrakitMainThreadDispatcher::ExecuteOnMainThread(std::function<void()> action, float delay) {
    Post(*queue_, std::move(action), delay);
}

void OmbrakitMainThreadDispatcher::ExecuteOnMainThread(engine::Routine routine) {
    // std::function needs a copyable closure, so the routine sits behind a shared pointer and is
    // moved out when the item runs.
    auto held = std::make_shared<engine::Routine>(std::move(routine));
    queue_->Enqueue([held](OmbrakitMainThreadDispatcher& d) { d.StartRoutine(std::move(*held)); });
}

std::shared_future<void> OmbrakitMainThreadDispatcher::ExecuteOnMainThreadAsync(std::function<void()> action,
                                                                                float delay) {
    // Shared because std::promise cannot be copied. Waiting for the future on the main thread
    // would block the drain that has to fulfil it.
    auto done = std::make_shared<std::promise<void>>();
    std::shared_future<void> future = done->get_future().share();
    queue_->Enqueue([action = std::move(action), delay, done](OmbrakitMainThreadDispatcher& d) mutable {
        d.StartRoutine(RunAsync(std::move(action), delay, std::move(done)));
    });
    return future;
}

void OmbrakitMainThreadDispatcher::Drain() {
    Item item;
    while (queue_->TryDequeue(item)) {
        try {
            item(*this);
        } catch (const std::exception& e) {
            // An item that throws a std::exception is logged, and the loop goes on with the next.
            engine::Debug::LogException(e);
        }
        // Frees what the item captured before the next one is taken.
        item = nullptr;
    }
}

// The parameters are taken by value: the routine may wait long after the queued closure is gone.
engine::Routine OmbrakitMainThreadDispatcher::RunAction(std::function<void()> action, float delay) {
    if (delay > 0) co_await engine::WaitRealtime{delay};
    action();
    co_await engine::NextFrame{};
}

engine::Routine OmbrakitMainThreadDispatcher::RunAsync(std::function<void()> action, float delay,
                                                       std::shared_ptr<std::promise<void>> done) {
    if (delay > 0) co_await engine::WaitRealtime{delay};
    try {
        action();
        done->set_value();
    } catch (...) {
        // The action's error, of whatever type, goes to the future instead of leaving the routine.
        done->set_exception(std::current_exception());
    }
}

}  // namespace kit
