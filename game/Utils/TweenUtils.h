#pragma once
// Null-safe tween control and the plain local-scale tween.
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace game {

class TweenUtils {
public:
    // Kills an active tween without completing it; anything else is left alone.
    static void KillSafe(const tween::Tween& t);
    // Completes an active tween at once; withCallbacks goes to the library's completion.
    static void CompleteSafe(const tween::Tween& t, bool withCallbacks);
    // A value tween of the local scale from its value when the tween starts; not targeted at the
    // transform, library defaults otherwise.
    static tween::Tween DOLocalScale(engine::Transform* transform, float endValue, float duration);
    static tween::Tween DOLocalScale(engine::Transform* transform, engine::Vector3 endValue, float duration);
    // Ends once the tween is no longer active or is complete; checks at once, then every frame.
    static engine::Routine WaitForTweenCompletionCoroutine(tween::Tween t);
};

}  // namespace game
