/*
 * Runs the clock of a tween: it turns time into a loop index and a position within that loop,
 * shows them through the virtual Render, and fires callbacks on the way. A top-level tween is
 * driven by Advance, a nested one by its parent through SeekLocal, and both move by way of MoveTo.
 * User callbacks can kill the tween in mid-step, so the stepping code checks for that before it
 * goes on. Jumps requested during a step wait in a single deferred slot until the step is over.
 * Killing only marks the tween dead; Release drops what it holds.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Debug.h"
#include "platform/tween/SequenceCore.h"

namespace tween::detail {

TweenCore::TweenCore(bool isSequence) : isSequence_(isSequence) {
    // Linear keeps the sequence from bending time on top of the eases of its nested tweens.
    if (isSequence) ease_ = Ease::Linear;
}

TweenCore::~TweenCore() = default;

// ---- settings ----

void TweenCore::SetEase(Ease ease) {
    ease_ = ease;
    easeParams_ = 0;
    curve_.reset();
}

void TweenCore::SetEase(Ease ease, float overshootOrAmplitude) {
    ease_ = ease;
    easeParams_ = 1;
    easeA_ = overshootOrAmplitude;
    curve_.reset();
}

void TweenCore::SetEase(Ease ease, float amplitude, float period) {
    ease_ = ease;
    easeParams_ = 2;
    easeA_ = amplitude;
    easeB_ = period;
    curve_.reset();
}

void TweenCore::SetEase(const engine::AnimationCurve& curve) {
    // A curve takes precedence over ease_ in EasedAt, until a SetEase overload that takes an Ease
    // drops it.
    curve_ = std::make_unique<engine::AnimationCurve>(curve);
}

void TweenCore::SetDelay(float seconds) {
    // A nested tween's span is fixed when it is placed on its parent's timeline.
    if (started_ || nested_) return;
    delay_ = std::max(0.f, seconds);
    delayElapsed_ = 0;
    delayDone_ = delay_ <= 0;
}

void TweenCore::SetLoops(int loops, LoopType type) {
    if (started_ || nested_) return;
    // Any negative count is stored as -1 for endless, and 0 becomes 1.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
}

void TweenCore::SetLink(engine::GameObject* go) {
    hasLink_ = go != nullptr;
    link_ = go;
}

void TweenCore::SetTarget(const void* key, const engine::Object* object) {
    target_ = key;
    // Kept beside the weak reference, because a reference that has gone null looks the same as one
    // that was never set, and LostItsObject must tell them apart.
    targetIsObject_ = object != nullptr;
    targetObject_ = const_cast<engine::Object*>(object);
}

void TweenCore::SetFrom(bool relative) {
    if (started_) return;
    isFrom_ = true;
    isRelative_ = relative;
}

void TweenCore::SetRelative(bool relative) {
    if (started_) return;
    isRelative_ = relative;
}

void TweenCore::SetCallback(Slot slot, Callback cb) {
    CallbackPtr p = cb ? std::make_shared<const Callback>(std::move(cb)) : nullptr;
    switch (slot) {
        case Slot::Start:
            onStart_ = std::move(p);
            break;
        case Slot::Update:
            onUpdate_ = std::move(p);
            break;
        case Slot::StepComplete:
            onStepComplete_ = std::move(p);
            break;
        case Slot::Complete:
            onComplete_ = std::move(p);
            break;
        case Slot::Kill:
            onKill_ = std::move(p);
            break;
    }
}

// ---- queries ----

bool TweenCore::IsPlaying() const {
    if (!active_) return false;
    // Pause and Play do nothing on a nested tween, so the outermost parent's flags give the
    // answer.
    const TweenCore* root = this;
    while (root->parent_) root = root->parent_;
    return root->playing_ && !root->complete_;
}

float TweenCore::Elapsed(bool includeLoops) const {
    // With a duration of 2, loop_ 1 and pos_ 0.5 this gives 2.5, or 0.5 without loops.
    return static_cast<float>(includeLoops ? loop_ * static_cast<double>(duration_) + pos_ : pos_);
}

float TweenCore::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(loops_);
}

int TweenCore::CompletedLoops() const {
    // loop_ stays on the last index at the end: after 3 loops it is 2, so the full count comes
    // from loops_.
    return complete_ ? loops_ : loop_;
}

// ---- control ----

void TweenCore::Kill(bool complete) {
    if (!active_ || nested_) return;
    if (complete) {
        // Only a completing kill has to wait. A plain kill takes effect even in mid-step, where
        // the running step notices it and stops.
        if (DeferIfUpdating(Deferred::KillCompleting)) return;
        CompleteNow(true);
        if (!active_) return;
    }
    KillNow(false);
}

void TweenCore::Complete(bool withCallbacks) {
    if (!active_ || nested_) return;
    if (DeferIfUpdating(withCallbacks ? Deferred::Complete : Deferred::CompleteSilently)) return;
    CompleteNow(withCallbacks);
}

void TweenCore::Pause() {
    if (active_ && !nested_) playing_ = false;
}

void TweenCore::Play() {
    if (active_ && !nested_) playing_ = true;
}

void TweenCore::Restart(bool includeDelay) {
    if (!active_ || nested_) return;
    if (DeferIfUpdating(includeDelay ? Deferred::Restart : Deferred::RestartNoDelay)) return;
    RestartNow(includeDelay);
}

void TweenCore::Goto(float time, bool andPlay) {
    if (!active_ || nested_) return;
    if (DeferIfUpdating(andPlay ? Deferred::GotoPlay : Deferred::Goto, time)) return;
    GotoNow(time, andPlay);
}

void TweenCore::Rewind() {
    if (!active_ || nested_) return;
    if (DeferIfUpdating(Deferred::Rewind)) return;
    RestartNow(true);
    playing_ = false;
}

// ---- manager side ----

void TweenCore::Advance(float dt) {
    if (!active_ || nested_ || !playing_ || complete_) return;
    // While updating_ is above 0, jumps asked for by callbacks are stored instead of run, so loop_
    // and pos_ do not change under the step in progress.
    ++updating_;
    StepTop(dt);
    --updating_;
    // Finishing comes before the deferred call: an auto-kill tween that completed in this step is
    // dead by then, and the call is dropped.
    FinishIfComplete();
    RunDeferred();
}

bool TweenCore::LostItsObject() const {
    if (hasLink_) {
        const engine::GameObject* go = link_.Get();
        if (!go || go->IsDestroying()) return true;
    }
    if (targetIsObject_) {
        const engine::Object* o = targetObject_.Get();
        if (!o || o->IsDestroying()) return true;
    }
    return false;
}

void TweenCore::Release() {
    // Moved out first: a capture's destructor must find this tween in a consistent state.
    CallbackPtr drop[] = {std::move(onStart_), std::move(onUpdate_), std::move(onStepComplete_),
                          std::move(onComplete_), std::move(onKill_)};
    (void)drop;
    curve_.reset();
    link_.Reset();
    targetObject_.Reset();
    OnRelease();
}

// ---- parent side ----

float TweenCore::SpanInParent() const {
    // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops span 6.5.
    return delay_ + duration_ * static_cast<float>(loops_ < 0 ? 1 : loops_);
}

void TweenCore::AttachTo(SequenceCore* parent) {
    nested_ = true;
    parent_ = parent;
    playing_ = true;
    if (loops_ < 0) loops_ = 1;  // an endless loop would never let its parent move on
}

// `local` is the parent's time minus the item's start, so it still includes this tween's delay.
// The target is worked out from that absolute time, not from a step.
void TweenCore::SeekLocal(double local, bool callbacks) {
    if (!started_) {
        if (local < delay_) return;
        delayDone_ = true;
        delayElapsed_ = delay_;
        Begin(callbacks);
        if (!RootAlive()) return;
    }
    int loop;
    double pos;
    TargetAt(std::max(0.0, local - delay_), loop, pos);
    if (rendered_) {
        // Once a tween has ended, later times give the same target and it stops writing, which
        // leaves the property free for a tween placed after it. The rendered_ test lets the first
        // render through even at position 0.
        if (loop == loop_ && pos == pos_) return;
        if (loop < loop_ || (loop == loop_ && pos < pos_)) {
            // Backwards (a parent's rewind or Yoyo loop): no callbacks on the way back.
            RewindSilently();
            // MoveTo only goes forwards, so after the rewind it passes through the earlier loops
            // again to reach the target.
            MoveTo(loop, pos, false);
            complete_ = AtEnd();
            return;
        }
    }
    MoveTo(loop, pos, callbacks);
    if (!RootAlive()) return;
    AfterMove(callbacks);
}

// ---- internals ----

float TweenCore::EasedAt(float seconds) const {
    // Without a length the tween is at its end at once; this also avoids dividing by zero.
    if (duration_ <= 0) return 1;
    const float t = std::clamp(seconds / duration_, 0.f, 1.f);
    if (curve_) {
        const auto& keys = curve_->keys();
        const float last = keys.empty() ? 0.f : keys.back().time;
        // Stretches the curve's time axis: with a last key at 2, halfway through the tween reads
        // the curve at 1. Without a last key time above 0, t is used as it is.
        return curve_->Evaluate(last > 0 ? t * last : t);
    }
    switch (easeParams_) {
        case 1:
            return Evaluate(ease_, t, easeA_, 0);
        case 2:
            return Evaluate(ease_, t, easeA_, easeB_);
        default:
            return Evaluate(ease_, t);
    }
}

void TweenCore::Fire(const CallbackPtr& cb) {
    if (!cb) return;
    // The copy keeps the function alive while it runs, even if it replaces its own slot or the
    // tween is released.
    const CallbackPtr keep = cb;
    try {
        (*keep)();
    } catch (const std::exception& e) {
        // Logged and swallowed, so a throwing callback does not cut the step short.
        engine::Debug::LogException(e);
    }
}

void TweenCore::MarkDeadTree() {
    active_ = false;
    playing_ = false;
    OnDied();
}

void TweenCore::Begin(bool callbacks) {
    Startup();
    started_ = true;
    // With no length the target is always loop 0, so a higher count would keep AtEnd() from ever
    // being true, and so would an endless one.
    if (duration_ <= 0) loops_ = 1;
    if (callbacks) Fire(onStart_);
}

void TweenCore::StepTop(double dt) {
    if (!delayDone_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay_) return;
        // Time beyond the delay goes into the first step: delay 0.5 with 0.4 waited and a step of
        // 0.3 leaves 0.2 to play.
        dt = delayElapsed_ - delay_;
        delayElapsed_ = delay_;
        delayDone_ = true;
    }
    if (!started_) {
        Begin(true);
        if (!RootAlive()) return;
    } else if (dt <= 0) {
        // A step of no time changes nothing once started, but the first one still goes on to show
        // the start value.
        return;
    }
    int loop;
    double pos;
    TargetAfter(dt, loop, pos);
    MoveTo(loop, pos, true);
    if (!RootAlive()) return;
    AfterMove(true);
}

void TweenCore::AfterMove(bool callbacks) {
    if (callbacks) Fire(onUpdate_);
    if (!RootAlive() || complete_ || !AtEnd()) return;
    // Set before the callbacks, so that they already see the tween as complete.
    complete_ = true;
    if (!callbacks) return;
    Fire(onStepComplete_);
    if (RootAlive()) Fire(onComplete_);
}

// Goes forward loop by loop, so a long step skips no loop end. With duration 1, at 0.9 in loop 0,
// a step of 1.3 leads to loop 2 at 0.2: it renders the end of loops 0 and 1, then 0.2. The end of
// the last loop is reported by the caller.
void TweenCore::MoveTo(int loop, double pos, bool callbacks) {
    while (loop_ < loop) {
        RenderTo(duration_, callbacks);
        if (!RootAlive()) return;
        if (callbacks) {
            Fire(onStepComplete_);
            if (!RootAlive()) return;
        }
        ++loop_;
        pos_ = 0;
        if (loopType_ == LoopType::Restart) {
            OnLoopRestart();
            // Lets items at time 0 count as newly reached in the next loop.
            fromStart_ = true;
        }
    }
    RenderTo(pos, callbacks);
}

void TweenCore::RenderTo(double pos, bool callbacks) {
    // Both ends are mirrored with the current loop_, and the state is updated before Render
    // because callbacks fired inside it may query this tween.
    const float from = Mirrored(pos_);
    const float to = Mirrored(pos);
    const bool fromStart = fromStart_;
    fromStart_ = false;
    pos_ = pos;
    rendered_ = true;
    Render(from, to, fromStart, callbacks);
}

void TweenCore::RewindSilently() {
    // Taken before loop_ is reset, since the direction of a Yoyo loop depends on it.
    const float from = Mirrored(pos_);
    loop_ = 0;
    pos_ = 0;
    complete_ = false;
    fromStart_ = true;
    if (rendered_) Render(from, 0, false, false);
}

float TweenCore::Mirrored(double pos) const {
    const auto p = static_cast<float>(pos);
    // Odd Yoyo loops run backwards: with duration 2, position 0.5 is shown as 1.5.
    return loopType_ == LoopType::Yoyo && (loop_ & 1) ? duration_ - p : p;
}

void TweenCore::TargetAfter(double dt, int& loop, double& pos) const {
    if (duration_ <= 0) {
        loop = 0;
        pos = 0;
        return;
    }
    const double d = duration_;
    const double t = pos_ + dt;
    const auto add = static_cast<long>(std::floor(t / d));
    const long next = loop_ + add;
    // The end stays in the last loop at full length instead of opening another: duration 2, 3
    // loops, at 1.5 in loop 2, a step of 1 gives next 3, so loop 2 at 2.
    if (loops_ > 0 && next >= loops_) {
        loop = loops_ - 1;
        pos = d;
        return;
    }
    loop = static_cast<int>(next);
    // The clamp catches rounding that would put the remainder just outside the loop.
    pos = std::clamp(t - static_cast<double>(add) * d, 0.0, d);
}

// Like TargetAfter, but counts from the end of the delay and ignores the current position:
// duration 2 and 3 loops put time 5 at loop 2, position 1.
void TweenCore::TargetAt(double t, int& loop, double& pos) const {
    if (duration_ <= 0) {
        loop = 0;
        pos = 0;
        return;
    }
    const double d = duration_;
    if (loops_ > 0 && t >= d * loops_) {
        loop = loops_ - 1;
        pos = d;
        return;
    }
    const auto l = static_cast<long>(std::floor(t / d));
    loop = static_cast<int>(l);
    pos = std::clamp(t - static_cast<double>(l) * d, 0.0, d);
}

bool TweenCore::AtEnd() const {
    // An endless tween has loops_ -1 and so is never at its end.
    return loops_ > 0 && loop_ >= loops_ - 1 && pos_ >= duration_;
}

void TweenCore::KillNow(bool silently) {
    if (!active_) return;
    // Dead before OnKill runs, so a Kill from inside that callback does nothing.
    MarkDeadTree();
    if (!silently) Fire(onKill_);
}

void TweenCore::FinishIfComplete() {
    // A nested tween stays alive after completing, because its parent may loop or rewind over it.
    if (active_ && complete_ && autoKill_ && !nested_) KillNow(false);
}

bool TweenCore::DeferIfUpdating(Deferred what, float arg) {
    if (updating_ == 0) return false;
    // There is one slot, so the last call made during a step wins.
    deferred_ = what;
    deferredArg_ = arg;
    return true;
}

void TweenCore::RunDeferred() {
    if (deferred_ == Deferred::None || updating_ != 0) return;
    const Deferred what = deferred_;
    // Cleared before the call runs, which leaves the slot free for a request made by that call's
    // own callbacks.
    deferred_ = Deferred::None;
    if (!active_) return;
    switch (what) {
        case Deferred::None:
            break;
        case Deferred::Complete:
            CompleteNow(true);
            break;
        case Deferred::CompleteSilently:
            CompleteNow(false);
            break;
        case Deferred::KillCompleting:
            CompleteNow(true);
            KillNow(false);
            break;
        case Deferred::Restart:
            RestartNow(true);
            break;
        case Deferred::RestartNoDelay:
            RestartNow(false);
            break;
        case Deferred::Goto:
            GotoNow(deferredArg_, false);
            break;
        case Deferred::GotoPlay:
            GotoNow(deferredArg_, true);
            break;
        case Deferred::Rewind:
            RestartNow(true);
            playing_ = false;
            break;
    }
}

void TweenCore::CompleteNow(bool withCallbacks) {
    ++updating_;
    if (loops_ < 0) loops_ = loop_ + 1;  // an endless tween completes at the end of its loop
    delayDone_ = true;
    delayElapsed_ = delay_;
    if (!started_) Begin(withCallbacks);
    if (active_ && !complete_) {
        // loops_ is read after Begin, which may have cut it to 1. Loops still ahead are passed
        // through on the way.
        MoveTo(loops_ - 1, duration_, withCallbacks);
        if (active_ && withCallbacks) Fire(onUpdate_);
        if (active_ && !complete_) {
            complete_ = true;
            if (withCallbacks) Fire(onStepComplete_);
            // Completion itself is always reported; withCallbacks covers what lies on the way.
            if (active_) Fire(onComplete_);
        }
    }
    --updating_;
    FinishIfComplete();
    RunDeferred();
}

void TweenCore::RestartNow(bool includeDelay) {
    // started_ stays set, so neither Startup nor OnStart runs again.
    RewindSilently();
    if (includeDelay) {
        delayElapsed_ = 0;
        delayDone_ = delay_ <= 0;
    } else {
        delayElapsed_ = delay_;
        delayDone_ = true;
    }
    playing_ = true;
}

void TweenCore::GotoNow(float time, bool andPlay) {
    ++updating_;
    delayDone_ = true;
    delayElapsed_ = delay_;
    if (!started_) Begin(false);
    if (active_) {
        int loop;
        double pos;
        TargetAt(std::max(0.f, time), loop, pos);
        // A target behind the current position needs a rewind first, as MoveTo cannot go back.
        if (rendered_ && (loop < loop_ || (loop == loop_ && pos < pos_))) RewindSilently();
        MoveTo(loop, pos, false);
        complete_ = AtEnd();
        // Without andPlay the tween is left paused, even if it was playing before.
        playing_ = andPlay && !complete_;
    }
    --updating_;
    FinishIfComplete();
    RunDeferred();
}

}  // namespace tween::detail
