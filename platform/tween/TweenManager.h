#pragma once
// The runtime service that runs every top-level tween. Made on first use by
// engine::Runtime::Current()->GetService<TweenManager>(); it steps its tweens in the frame's
// AfterRoutines phase (after routines, before LateUpdate): game-time tweens by the scaled frame
// delta, real-time tweens by the unscaled one. A tween made during that step (in a tween
// callback) first moves in the next frame's step; every tween reads its start values when it
// first moves, after its delay.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/tween/Ease.h"

namespace tween {

namespace detail {
class TweenCore;
}

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The running runtime's manager, or null without a runtime.
    static TweenManager* Current();

    // Given to every new tween (not sequences, which are linear).
    Ease defaultEase = Ease::OutQuad;
    bool defaultAutoKill = true;

    // One step of every top-level tween; the frame hook calls it with the clock's deltas.
    void Advance(float deltaTime, float unscaledDeltaTime);

    // Kills every live top-level tween (completing it first when asked); returns how many.
    int KillAll(bool complete = false);
    // The same for the tweens whose target is `target`.
    int Kill(const void* target, bool complete = false);
    int Complete(const void* target, bool withCallbacks = true);
    bool IsTweening(const void* target) const;
    // Live top-level tweens (a sequence counts once).
    int ActiveCount() const;

    // Takes a new tween in; it moves from the next step on.
    void Add(std::shared_ptr<detail::TweenCore> t);

private:
    template <typename Match, typename Act>
    int ForEachTopLevel(Match match, Act act);
    void Compact();

    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    std::vector<std::shared_ptr<detail::TweenCore>> dead_;
    engine::Subscription frameHook_;
};

}  // namespace tween
