#include "platform/tween/TweenManager.h"

#include "platform/engine/Runtime.h"
#include "platform/tween/TweenCore.h"

namespace tween {

TweenManager::TweenManager() {
    if (engine::Runtime* rt = engine::Runtime::Current()) {
        engine::Clock* clock = &rt->GetClock();
        frameHook_ = rt->AddFrameHook(engine::FramePhase::AfterRoutines,
                                      [this, clock] { Advance(clock->deltaTime, clock->unscaledDeltaTime); });
    }
}

TweenManager::~TweenManager() {
    frameHook_.Reset();
    // The runtime is going: its objects are gone already, so no callback may run.
    auto all = std::move(tweens_);
    for (auto& t : all) t->KillSilently();
    for (auto& t : all) t->Release();
}

TweenManager* TweenManager::Current() {
    engine::Runtime* rt = engine::Runtime::Current();
    return rt ? &rt->GetService<TweenManager>() : nullptr;
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> t) {
    if (t) tweens_.push_back(std::move(t));
}

void TweenManager::Advance(float deltaTime, float unscaledDeltaTime) {
    // Tweens added during the pass (by callbacks) wait for the next one.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        detail::TweenCore* t = tweens_[i].get();
        if (!t->IsActive() || t->IsNested()) continue;
        if (t->LostItsObject()) {
            t->KillSilently();
            continue;
        }
        t->Advance(t->IsUnscaled() ? unscaledDeltaTime : deltaTime);
    }
    Compact();
}

void TweenManager::Compact() {
    size_t w = 0;
    for (size_t r = 0; r < tweens_.size(); ++r) {
        auto& t = tweens_[r];
        if (t->IsActive() && !t->IsNested()) {
            if (w != r) tweens_[w] = std::move(t);
            ++w;
        } else if (!t->IsActive() && !t->IsNested()) {
            dead_.push_back(std::move(t));
        } else {
            t.reset();  // nested: its sequence owns it now
        }
    }
    tweens_.resize(w);
    // Released after the list is whole again: a capture's destructor may make a new tween.
    for (auto& t : dead_) t->Release();
    dead_.clear();
}

// Applies `act` to every live top-level tween that `match` accepts; returns how many. Walks the
// tweens alive at the start only: what `act` makes is left for the next call.
template <typename Match, typename Act>
int TweenManager::ForEachTopLevel(Match match, Act act) {
    int count = 0;
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        detail::TweenCore* t = tweens_[i].get();
        if (!t->IsActive() || t->IsNested() || !match(*t)) continue;
        ++count;
        act(*t);
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    return ForEachTopLevel([](const detail::TweenCore&) { return true; },
                           [complete](detail::TweenCore& t) { t.Kill(complete); });
}

int TweenManager::Kill(const void* target, bool complete) {
    if (!target) return 0;
    return ForEachTopLevel([target](const detail::TweenCore& t) { return t.Target() == target; },
                           [complete](detail::TweenCore& t) { t.Kill(complete); });
}

int TweenManager::Complete(const void* target, bool withCallbacks) {
    if (!target) return 0;
    return ForEachTopLevel([target](const detail::TweenCore& t) { return t.Target() == target; },
                           [withCallbacks](detail::TweenCore& t) { t.Complete(withCallbacks); });
}

bool TweenManager::IsTweening(const void* target) const {
    if (!target) return false;
    for (auto& t : tweens_)
        if (t->IsActive() && !t->IsNested() && t->Target() == target && t->IsPlaying()) return true;
    return false;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (auto& t : tweens_)
        if (t->IsActive() && !t->IsNested()) ++count;
    return count;
}

}  // namespace tween
