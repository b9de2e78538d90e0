#pragma once
// An asynchronous result of the SDK. Continuations run on a worker thread once the task has
// ended, in the order they were added; each gives a task of its own that ends when it has run
// (faulted when it raised).
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/firebase/Workers.h"

namespace firebase {

struct Unit {};

template <typename T>
class Task {
public:
    Task() = default;

    bool IsCompleted() const {
        std::lock_guard<std::mutex> guard(state_->lock);
        return state_->done;
    }
    bool IsFaulted() const {
        std::lock_guard<std::mutex> guard(state_->lock);
        return state_->done && state_->error;
    }
    std::exception_ptr Exception() const {
        std::lock_guard<std::mutex> guard(state_->lock);
        return state_->error;
    }
    // The result; the task's error when it faulted. Blocks until the task has ended.
    T Result() const {
        std::unique_lock<std::mutex> guard(state_->lock);
        state_->ended.wait(guard, [this] { return state_->done; });
        if (state_->error) std::rethrow_exception(state_->error);
        return *state_->result;
    }
    void Wait() const {
        std::unique_lock<std::mutex> guard(state_->lock);
        state_->ended.wait(guard, [this] { return state_->done; });
    }

    Task<Unit> ContinueWith(std::function<void(const Task<T>&)> continuation) const {
        auto next = Task<Unit>::Pending(state_->workers);
        Task<T> self = *this;
        auto run = [self, continuation = std::move(continuation), next]() mutable {
            try {
                continuation(self);
                next.Complete(Unit{});
            } catch (...) {
                next.Fail(std::current_exception());
            }
        };
        bool doneNow = false;
        {
            std::lock_guard<std::mutex> guard(state_->lock);
            if (state_->done)
                doneNow = true;
            else
                state_->continuations.push_back(std::move(run));
        }
        if (doneNow) state_->workers->Spawn(std::move(run));
        return next;
    }

    // --- The SDK's side. ---
    static Task Pending(std::shared_ptr<Workers> workers) {
        Task t;
        t.state_ = std::make_shared<State>();
        t.state_->workers = std::move(workers);
        return t;
    }
    void Complete(T value) { End(std::move(value), nullptr); }
    void Fail(std::exception_ptr error) { End(std::nullopt, std::move(error)); }

private:
    struct State {
        std::mutex lock;
        std::condition_variable ended;
        bool done = false;
        std::optional<T> result;
        std::exception_ptr error;
        std::vector<std::function<void()>> continuations;
        std::shared_ptr<Workers> workers;
    };

    // Continuations run here, on the thread that ends the task (a worker).
    void End(std::optional<T> value, std::exception_ptr error) {
        std::vector<std::function<void()>> run;
        {
            std::lock_guard<std::mutex> guard(state_->lock);
            if (state_->done) return;
            state_->done = true;
            state_->result = std::move(value);
            state_->error = std::move(error);
            run.swap(state_->continuations);
        }
        state_->ended.notify_all();
        for (auto& c : run) c();
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace firebase
