#pragma once
// Handle to a tween. A handle is a small value that shares the tween with the manager: copying
// it is cheap, and it stays safe to use after the tween died (IsActive() turns false, control
// calls do nothing, queries answer with the tween's last state). A default handle is empty.
//
//     tween_ = tween::DOScale(button, 1.f, 0.35f).SetEase(tween::Ease::OutBack).SetUpdate(true)
//                  .SetLink(gameObject()).OnComplete([] { ... });
//
// Setters return the handle itself, so calls chain; TweenApi holds what tweens and sequences
// share.
#include <functional>
#include <memory>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenEnums.h"

namespace tween {

template <typename Self>
class TweenApi {
public:
    using Callback = std::function<void()>;

    // ---- settings
    // OutQuad for tweens and Linear for sequences unless set.
    Self& SetEase(Ease ease) {
        return Apply([&](auto& c) { c.SetEase(ease); });
    }
    // Back: overshoot; Elastic: amplitude.
    Self& SetEase(Ease ease, float overshootOrAmplitude) {
        return Apply([&](auto& c) { c.SetEase(ease, overshootOrAmplitude); });
    }
    // Elastic: amplitude and period (fractions of the duration).
    Self& SetEase(Ease ease, float amplitude, float period) {
        return Apply([&](auto& c) { c.SetEase(ease, amplitude, period); });
    }
    // A designer curve over the tween's duration: its time axis is stretched to the duration.
    Self& SetEase(const engine::AnimationCurve& curve) {
        return Apply([&](auto& c) { c.SetEase(curve); });
    }
    // Seconds before the tween starts; only before it started.
    Self& SetDelay(float seconds) {
        return Apply([&](auto& c) { c.SetDelay(seconds); });
    }
    // Number of runs, -1 for endless; only before it started.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Apply([&](auto& c) { c.SetLoops(loops, type); });
    }
    // true: real time, unaffected by the time scale; false (the default): game time.
    Self& SetUpdate(bool unscaled) {
        return Apply([&](auto& c) { c.SetUnscaled(unscaled); });
    }
    Self& SetUpdate(UpdateType type) {
        return Apply([&](auto& c) { c.SetUnscaled(type == UpdateType::RealTime); });
    }
    // Dies (without completing and without any callback) when the object is destroyed.
    Self& SetLink(engine::GameObject* go) {
        return Apply([&](auto& c) { c.SetLink(go); });
    }
    Self& SetLink(engine::Component* c) { return SetLink(c ? c->gameObject() : nullptr); }
    // The key tween::Kill(target) looks for. An engine object as target is watched like a link.
    Self& SetTarget(const engine::Object* target) {
        return Apply([&](auto& c) { c.SetTarget(target, target); });
    }
    Self& SetTarget(const void* key) {
        return Apply([&](auto& c) { c.SetTarget(key, nullptr); });
    }
    // false: a completed tween stays alive (and can be restarted) until killed.
    Self& SetAutoKill(bool autoKill) {
        return Apply([&](auto& c) { c.SetAutoKill(autoKill); });
    }

    // ---- callbacks (one of each; a later call replaces the earlier)
    // Once, when the tween first starts (after its delay).
    Self& OnStart(Callback cb) { return Set(detail::TweenCore::Slot::Start, std::move(cb)); }
    // At every step, after the value was written.
    Self& OnUpdate(Callback cb) { return Set(detail::TweenCore::Slot::Update, std::move(cb)); }
    // At the end of every loop.
    Self& OnStepComplete(Callback cb) { return Set(detail::TweenCore::Slot::StepComplete, std::move(cb)); }
    // When the tween reaches its end, by playing or by Complete().
    Self& OnComplete(Callback cb) { return Set(detail::TweenCore::Slot::Complete, std::move(cb)); }
    // When it dies by Kill, KillAll or completion; not when its link or target object is gone.
    Self& OnKill(Callback cb) { return Set(detail::TweenCore::Slot::Kill, std::move(cb)); }

    // ---- control (nested tweens are controlled through their sequence)
    // complete=false leaves the value where it is and runs no completion.
    void Kill(bool complete = false) const {
        if (core_) core_->Kill(complete);
    }
    // Jumps to the end. OnComplete (and, with auto-kill, OnKill) always run; withCallbacks=false
    // skips what lies on the way: OnStart, OnUpdate, OnStepComplete and a sequence's inner
    // callbacks and tweens' callbacks.
    void Complete(bool withCallbacks = true) const {
        if (core_) core_->Complete(withCallbacks);
    }
    void Pause() const {
        if (core_) core_->Pause();
    }
    void Play() const {
        if (core_) core_->Play();
    }
    void TogglePause() const {
        if (core_) IsPlaying() ? core_->Pause() : core_->Play();
    }
    // Back to the start (values too) and playing; includeDelay waits the delay again.
    void Restart(bool includeDelay = true) const {
        if (core_) core_->Restart(includeDelay);
    }
    // Back to the start and paused.
    void Rewind() const {
        if (core_) core_->Rewind();
    }
    // To `time` seconds after the delay, loops included, without callbacks; at or past the end
    // the tween is complete (and, with auto-kill, dies).
    void Goto(float time, bool andPlay = false) const {
        if (core_) core_->Goto(time, andPlay);
    }

    // ---- queries
    bool IsActive() const { return core_ && core_->IsActive(); }
    bool IsPlaying() const { return core_ && core_->IsPlaying(); }
    bool IsComplete() const { return core_ && core_->IsComplete(); }
    // Seconds played after the delay; with includeLoops, over every loop so far.
    float Elapsed(bool includeLoops = true) const { return core_ ? core_->Elapsed(includeLoops) : 0.f; }
    // One loop, or every loop (infinity when endless).
    float Duration(bool includeLoops = true) const { return core_ ? core_->Duration(includeLoops) : 0.f; }
    float Delay() const { return core_ ? core_->Delay() : 0.f; }
    int Loops() const { return core_ ? core_->Loops() : 0; }
    int CompletedLoops() const { return core_ ? core_->CompletedLoops() : 0; }
    bool IsNested() const { return core_ && core_->IsNested(); }
    // The handle refers to no tween at all (as opposed to a dead one).
    bool IsEmpty() const { return !core_; }

    const std::shared_ptr<detail::TweenCore>& Core() const { return core_; }

protected:
    TweenApi() = default;
    explicit TweenApi(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    template <typename F>
    Self& Apply(F&& f) {
        if (core_ && core_->IsActive()) f(*core_);
        return static_cast<Self&>(*this);
    }
    Self& Set(detail::TweenCore::Slot slot, Callback cb) {
        return Apply([&](auto& c) { c.SetCallback(slot, std::move(cb)); });
    }

    std::shared_ptr<detail::TweenCore> core_;
};

class Tween : public TweenApi<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenApi(std::move(core)) {}

    // From the given value to the current one: the current value becomes the end and the
    // value given at creation the start, both read when the tween starts. relative: the start is
    // the current value plus the given one. Only before the tween started.
    Tween& From(bool relative = false) {
        return Apply([&](auto& c) { c.SetFrom(relative); });
    }
    // The given end is an offset from the start value. Only before the tween started.
    Tween& SetRelative(bool relative = true) {
        return Apply([&](auto& c) { c.SetRelative(relative); });
    }

    // Forgets the tween (which goes on); the handle becomes empty.
    void Reset() { core_.reset(); }
    bool operator==(const Tween& o) const { return core_ == o.core_; }
};

}  // namespace tween
