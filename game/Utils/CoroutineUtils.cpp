/*
 * Delayed calls and eased value changes run here as engine routines started on a host behaviour.
 * The public methods check the host, build one of the file-local coroutines and return the handle
 * that can later stop it. The delayed calls give an empty handle when the host cannot run them,
 * and StopCoroutineSafe accepts such a handle.
 */
#include "game/Utils/CoroutineUtils.h"

#include <algorithm>

#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace game {

namespace {

// The action is taken by value so that the coroutine frame owns it across the suspension; a
// reference could dangle once the caller has returned.
engine::Routine NextFrameCall(std::function<void()> action) {
    co_await engine::NextFrame{};
    action();
}

engine::Routine DelayedCall(float delay, std::function<void()> action) {
    co_await engine::WaitSeconds{delay};
    action();
}

engine::Routine DelayedUnscaledCall(float delay, std::function<void()> action) {
    co_await engine::WaitRealtime{delay};
    action();
}

engine::Routine Interpolation(std::function<void(float)> onChange, float valueStart, float valueEnd,
                              float duration, EasingFunction::Function ease) {
    float t = 0.f;
    for (;;) {
        // A zero or negative duration lands here on the first pass and reports only the end value.
        // The negated test also ends the loop when the duration is not a number.
        if (!(t < duration)) {
            // Passing the end value itself makes the last report exact, whatever the easing or the
            // frame times gave.
            onChange(valueEnd);
            co_return;
        }
        const float p = std::clamp(t / duration, 0.f, 1.f);
        // Going from 10 to 20 over 2 seconds, t = 0.5 gives p = 0.25, and an ease that returns
        // 0.25 there reports 12.5.
        onChange(valueStart + ease(0.f, 1.f, p) * (valueEnd - valueStart));
        co_await engine::NextFrame{};
        // Time is added after the wait, so the first report uses t = 0 and each step counts the
        // frame just entered.
        t += engine::Time::deltaTime();
    }
}

}  // namespace

bool CoroutineUtils::CanStartOn(engine::Behaviour* host) {
    if (!host) throw engine::ArgumentNullException("host");
    // Only the object's own flag counts; an inactive parent is the engine's to refuse.
    return host->gameObject() && host->gameObject()->activeSelf();
}

engine::RoutineHandle CoroutineUtils::InvokeNextFrame(engine::Behaviour* host, std::function<void()> action) {
    if (!CanStartOn(host)) return {};
    return host->StartRoutine(NextFrameCall(std::move(action)));
}

engine::RoutineHandle CoroutineUtils::InvokeDelayed(engine::Behaviour* host, float delay,
                                                    std::function<void()> action) {
    if (!CanStartOn(host)) return {};
    return host->StartRoutine(DelayedCall(delay, std::move(action)));
}

engine::RoutineHandle CoroutineUtils::InvokeDelayedUnscaled(engine::Behaviour* host, float delay,
                                                            std::function<void()> action) {
    if (!CanStartOn(host)) return {};
    return host->StartRoutine(DelayedUnscaledCall(delay, std::move(action)));
}

void CoroutineUtils::StopCoroutineSafe(engine::Behaviour* host, engine::RoutineHandle routine) {
    if (!host) throw engine::ArgumentNullException("host");
    if (!routine) return;
    host->StopRoutine(routine);
}

engine::RoutineHandle CoroutineUtils::CoInterpolate(engine::Behaviour* host,
                                                    std::function<void(float)> onChange, float valueStart,
                                                    float valueEnd, float duration,
                                                    EasingFunction::Ease ease) {
    // Unlike the delayed calls, this does not test the host's active flag before starting.
    if (!host) throw engine::ArgumentNullException("host");
    return host->StartRoutine(Interpolation(std::move(onChange), valueStart, valueEnd, duration,
                                            EasingFunction::GetEasingFunction(ease)));
}

void CoroutineUtils::CoInterpolate(engine::Behaviour* host, engine::RoutineHandle& routine,
                                   std::function<void(float)> onChange, float valueStart, float valueEnd,
                                   float duration, EasingFunction::Ease ease) {
    if (!host) throw engine::ArgumentNullException("host");
    // The previous run is stopped first so that two interpolations do not report competing values;
    // the caller's handle is then replaced by the new one.
    if (routine) host->StopRoutine(routine);
    routine = CoInterpolate(host, std::move(onChange), valueStart, valueEnd, duration, ease);
}

}  // namespace game
