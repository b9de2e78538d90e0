#pragma once
// The state and the clockwork shared by every tween, a value tweener or a sequence. Handles
// (tween::Tween, tween::Sequence) share ownership of a core with the manager, which steps the
// top-level ones each frame; a sequence steps the tweens nested in it on its own timeline.
//
// Time inside a tween: an optional delay, then `loops` runs of `duration` seconds each. The
// position is kept as (loop index, seconds into the loop), in double so that endless loops and
// sums of float frame deltas stay exact enough.
#include <functional>
#include <memory>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenEnums.h"

namespace tween {

class TweenManager;

namespace detail {

class SequenceCore;

class TweenCore {
public:
    using Callback = std::function<void()>;
    // Shared so that a running callback survives being replaced or released by itself.
    using CallbackPtr = std::shared_ptr<const Callback>;
    enum class Slot { Start, Update, StepComplete, Complete, Kill };

    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // ---- settings; timing ones (loops, delay, From, relative) count only before the start
    void SetEase(Ease ease);
    void SetEase(Ease ease, float overshootOrAmplitude);
    void SetEase(Ease ease, float amplitude, float period);
    void SetEase(const engine::AnimationCurve& curve);
    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type);
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    void SetLink(engine::GameObject* go);
    void SetTarget(const void* key, const engine::Object* object);
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void SetFrom(bool relative);
    void SetRelative(bool relative);
    void SetCallback(Slot slot, Callback cb);

    // ---- control; ignored on dead and on nested tweens, deferred to the end of the step when
    // asked from inside the tween's own callbacks
    void Kill(bool complete);
    void Complete(bool withCallbacks);
    void Pause();
    void Play();
    void Restart(bool includeDelay);
    void Goto(float time, bool andPlay);
    void Rewind();

    // ---- queries; a dead tween answers with its last state
    bool IsActive() const { return active_; }
    bool IsPlaying() const;
    bool IsComplete() const { return complete_; }
    bool IsNested() const { return nested_; }
    bool IsUnscaled() const { return unscaled_; }
    bool IsSequence() const { return isSequence_; }
    float Elapsed(bool includeLoops) const;
    float Duration(bool includeLoops) const;
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    int CompletedLoops() const;
    const void* Target() const { return target_; }

    // ---- driven by the manager
    // One frame of a top-level tween: `dt` seconds of its clock.
    void Advance(float dt);
    // True when the linked object or the target object is gone: the tween must die silently,
    // since its callbacks may belong to that object.
    bool LostItsObject() const;
    void KillSilently() { KillNow(true); }
    // Drops callbacks, getters, setters and nested tweens, breaking cycles through captured
    // handles. Only called when no callback of this tween is running.
    void Release();

    // ---- driven by a parent sequence
    // Seconds the tween spans on its parent's timeline: delay plus every loop.
    float SpanInParent() const;
    bool CanNest() const { return active_ && !nested_ && !started_; }
    void AttachTo(SequenceCore* parent);
    // Moves to `local` seconds after the tween's place on the parent's timeline.
    void SeekLocal(double local, bool callbacks);

protected:
    explicit TweenCore(bool isSequence);

    // Reads start values (tweeners) or locks the timeline (sequences); runs once.
    virtual void Startup() = 0;
    // Shows the tween at `to` seconds into a loop, coming from `from` (both already mirrored
    // for a backwards Yoyo loop). `fromStart`: `from` is the loop's very start, so things placed
    // exactly there are reached too.
    virtual void Render(float from, float to, bool fromStart, bool callbacks) = 0;
    // A Restart loop begins: put everything back at the start, silently.
    virtual void OnLoopRestart() {}
    virtual void OnRelease() {}
    virtual void OnDied() {}

    // The eased fraction at `seconds` into a loop; 1 for a tween without duration.
    float EasedAt(float seconds) const;
    // Runs a callback; an exception it throws is logged and the frame goes on.
    static void Fire(const CallbackPtr& cb);
    // The top-level tween is still alive (a callback may have killed it); a kill reaches every
    // nested tween at once, so the tween's own flag tells.
    bool RootAlive() const { return active_; }
    bool IsFrom() const { return isFrom_; }
    bool IsRelative() const { return isRelative_; }
    void MarkDeadTree();
    SequenceCore* Parent() const { return parent_; }
    void Detach() { parent_ = nullptr; }

    float duration_ = 0;

private:
    friend class SequenceCore;
    enum class Deferred {
        None,
        Complete,
        CompleteSilently,
        KillCompleting,
        Restart,
        RestartNoDelay,
        Goto,
        GotoPlay,
        Rewind
    };

    void Begin(bool callbacks);
    void StepTop(double dt);
    void AfterMove(bool callbacks);
    void MoveTo(int loop, double pos, bool callbacks);
    void RenderTo(double pos, bool callbacks);
    void RewindSilently();
    void TargetAfter(double dt, int& loop, double& pos) const;
    void TargetAt(double t, int& loop, double& pos) const;
    bool AtEnd() const;
    float Mirrored(double pos) const;
    void KillNow(bool silently);
    void FinishIfComplete();
    bool DeferIfUpdating(Deferred what, float arg = 0);
    void RunDeferred();
    void CompleteNow(bool withCallbacks);
    void RestartNow(bool includeDelay);
    void GotoNow(float time, bool andPlay);

    const bool isSequence_;
    // settings
    Ease ease_ = Ease::OutQuad;
    int easeParams_ = 0;  // how many of the two ease parameters were given
    float easeA_ = 0, easeB_ = 0;
    std::unique_ptr<engine::AnimationCurve> curve_;
    float delay_ = 0;
    int loops_ = 1;  // -1: endless
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool autoKill_ = true;
    bool isFrom_ = false;
    bool isRelative_ = false;
    bool hasLink_ = false;
    engine::Ref<engine::GameObject> link_;
    const void* target_ = nullptr;
    bool targetIsObject_ = false;
    engine::Ref<engine::Object> targetObject_;
    CallbackPtr onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

    // state
    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool rendered_ = false;
    bool complete_ = false;
    bool delayDone_ = true;
    bool fromStart_ = true;
    bool nested_ = false;
    int updating_ = 0;
    Deferred deferred_ = Deferred::None;
    float deferredArg_ = 0;
    double delayElapsed_ = 0;
    int loop_ = 0;
    double pos_ = 0;
    SequenceCore* parent_ = nullptr;
};

}  // namespace detail
}  // namespace tween
