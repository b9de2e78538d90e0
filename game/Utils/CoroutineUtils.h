#pragma once
// One-shot timed calls run as routines of a host behaviour: next frame, after game time, after
// real time; and a value interpolation. A call is not started when the host's object is not
// active itself (the handle is then null), and it ends, without its action, with the host's
// object being deactivated or destroyed.
#include <functional>

#include "game/Utils/EasingFunction.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace game {

class CoroutineUtils {
public:
    static engine::RoutineHandle InvokeNextFrame(engine::Behaviour* host, std::function<void()> action);
    // Waits `delay` seconds of game time, so it makes no progress while the time scale is 0.
    static engine::RoutineHandle InvokeDelayed(engine::Behaviour* host, float delay,
                                               std::function<void()> action);
    // Waits `delay` seconds of real time; runs on while the game is paused.
    static engine::RoutineHandle InvokeDelayedUnscaled(engine::Behaviour* host, float delay,
                                                       std::function<void()> action);
    // A null host raises the argument-null error ("host"); a null routine does nothing.
    static void StopCoroutineSafe(engine::Behaviour* host, engine::RoutineHandle routine);

    // Reports valueStart at once, one eased value per frame by scaled time, and valueEnd exactly
    // once at the end; a duration of 0 or less reports only valueEnd, at once.
    static engine::RoutineHandle CoInterpolate(engine::Behaviour* host, std::function<void(float)> onChange,
                                               float valueStart, float valueEnd, float duration,
                                               EasingFunction::Ease ease);
    // As above, first stopping the routine held in `routine` and then holding the new one there.
    static void CoInterpolate(engine::Behaviour* host, engine::RoutineHandle& routine,
                              std::function<void(float)> onChange, float valueStart, float valueEnd,
                              float duration, EasingFunction::Ease ease);

private:
    static bool CanStartOn(engine::Behaviour* host);
};

}  // namespace game
