/*
 * Starts new tweens in the current runtime's manager and forwards the calls that act on many
 * tweens to it. The manager is looked up afresh on every call, so without a runtime the counts are
 * 0 and IsTweening is false.
 */
#include "platform/tween/Tweens.h"

#include "platform/engine/Debug.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenManager.h"

namespace tween {

namespace detail {

Tween Launch(std::shared_ptr<TweenCore> core) {
    TweenManager* m = TweenManager::Current();
    if (!m) {
        engine::Debug::LogError("A tween needs a running runtime.");
        return {};
    }
    // Defaults go in before the caller gets the handle, so settings chained onto it override them.
    if (!core->IsSequence()) core->SetEase(m->defaultEase);
    core->SetAutoKill(m->defaultAutoKill);
    // Passes a copy of the pointer, so the manager and the returned handle share ownership.
    m->Add(core);
    return Tween(std::move(core));
}

}  // namespace detail

Sequence NewSequence() {
    Tween t = detail::Launch(std::make_shared<detail::SequenceCore>());
    return Sequence(t.Core());
}

int KillAll(bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillAll(complete) : 0;
}

int Kill(const void* target, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->Kill(target, complete) : 0;
}

int Complete(const void* target, bool withCallbacks) {
    TweenManager* m = TweenManager::Current();
    return m ? m->Complete(target, withCallbacks) : 0;
}

bool IsTweening(const void* target) {
    TweenManager* m = TweenManager::Current();
    return m && m->IsTweening(target);
}

int ActiveCount() {
    TweenManager* m = TweenManager::Current();
    return m ? m->ActiveCount() : 0;
}

}  // namespace tween
