/*
 * Fills in the wait record that the runtime polls when a routine awaits something. Timed waits
 * store an absolute end time from the current runtime's clock, plus the frame they began in.
 * Awaiting another routine takes over its handle for the runtime to run.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Runtime.h"

namespace engine::detail {

Routine RoutinePromise::get_return_object() {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

static Clock& CurrentClock() {
    return Runtime::Current()->GetClock();
}

int64_t CurrentFrame() {
    return CurrentClock().frameCount;
}

RoutinePromise::Suspend RoutinePromise::await_transform(NextFrame) {
    wait = {WaitKind::Frame, 0, CurrentClock().frameCount, nullptr};
    return {};
}

RoutinePromise::Suspend RoutinePromise::await_transform(WaitSeconds w) {
    Clock& c = CurrentClock();
    wait = {WaitKind::GameTime, c.time + w.seconds, c.frameCount, nullptr};
    return {};
}

RoutinePromise::Suspend RoutinePromise::await_transform(WaitRealtime w) {
    Clock& c = CurrentClock();
    wait = {WaitKind::RealTime, c.unscaledTime + w.seconds, c.frameCount, nullptr};
    return {};
}

RoutinePromise::ChildAwaiter RoutinePromise::await_transform(Routine&& r) {
    return {r.Release(), this};
}
RoutinePromise::ChildAwaiter RoutinePromise::await_transform(Routine& r) {
    // The await empties the named routine, so awaiting it a second time goes straight on.
    return {r.Release(), this};
}

}  // namespace engine::detail
