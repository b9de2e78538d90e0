#pragma once
// Routines are C++20 coroutines run by the runtime on a host behaviour:
//
//     engine::Routine Blink(float period) { for (;;) { co_await engine::WaitSeconds{period}; ... } }
//     host->StartRoutine(Blink(0.5f));
//
// Awaitables: NextFrame, WaitSeconds (game time), WaitRealtime, WaitUntil, WaitWhile, and another
// Routine (runs nested, in place). Never write a routine as a lambda with captures: the captures
// die with the lambda object; pass what it needs as parameters by value.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct NextFrame {};
struct WaitSeconds {
    float seconds;
};
struct WaitRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

class Routine;

// Identifies a started routine for StopRoutine; null when the start was refused.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {

enum class WaitKind { None, Frame, GameTime, RealTime, Until, While };

struct RoutinePromise;
int64_t CurrentFrame();

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;   // time the wait ends at
    int64_t frame = 0;  // frame the wait began in: nothing resumes in that frame
    const std::function<bool()>* predicate = nullptr;  // lives in the awaiter, inside the frame
};

struct RoutinePromise {
    WaitState wait;
    std::coroutine_handle<RoutinePromise> child;  // nested routine to run next
    std::exception_ptr error;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct Suspend {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    struct PredicateAwaiter {
        std::function<bool()> predicate;
        bool wantTrue;
        RoutinePromise* promise;
        bool await_ready() { return predicate() == wantTrue; }
        void await_suspend(std::coroutine_handle<>) noexcept {
            promise->wait.kind = wantTrue ? WaitKind::Until : WaitKind::While;
            promise->wait.frame = CurrentFrame();
            promise->wait.predicate = &predicate;
        }
        void await_resume() const noexcept {}
    };
    struct ChildAwaiter {
        std::coroutine_handle<RoutinePromise> handle;
        RoutinePromise* promise;
        bool await_ready() const noexcept { return !handle; }
        void await_suspend(std::coroutine_handle<>) noexcept { promise->child = handle; }
        void await_resume() const noexcept {}
    };

    Suspend await_transform(NextFrame);
    Suspend await_transform(WaitSeconds w);
    Suspend await_transform(WaitRealtime w);
    PredicateAwaiter await_transform(WaitUntil w) { return {std::move(w.predicate), true, this}; }
    PredicateAwaiter await_transform(WaitWhile w) { return {std::move(w.predicate), false, this}; }
    ChildAwaiter await_transform(Routine&& r);
    ChildAwaiter await_transform(Routine& r);
};

}  // namespace detail

class Routine {
public:
    using promise_type = detail::RoutinePromise;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

}  // namespace engine
