/*
 * Keeps a sorted timeline of nested tweens and callbacks and plays a step by seeking each reached
 * tween to its own local time. Editing works only until the sequence starts. Render relies on
 * items_ being ordered by start, both to stop early and to play in order. Nested tweens hold a
 * plain pointer to their parent, so the sequence detaches them when it is released or destroyed.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>

namespace tween::detail {

SequenceCore::~SequenceCore() {
    for (auto& it : items_)
        if (it.tween) it.tween->Detach();
}

bool SequenceCore::CanEdit() const {
    return IsActive() && !started_;
}

bool SequenceCore::Accepts(const std::shared_ptr<TweenCore>& t) const {
    return CanEdit() && t && t.get() != this && t->CanNest();
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& t) {
    if (!Accepts(t)) return false;
    Place(duration_, t);
    return true;
}

bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& t) {
    if (!Accepts(t)) return false;
    const float span = t->SpanInParent();
    // Shifting comes before the insert, so the new item itself stays at 0: with a span of 0.5,
    // items at 0 and 1 move to 0.5 and 1.5.
    ShiftAll(span);
    t->AttachTo(this);
    items_.insert(items_.begin(), Item{0, t, nullptr});
    lastTweenStart_ = 0;
    return true;
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& t) {
    if (!Accepts(t)) return false;
    Place(lastTweenStart_, t);
    return true;
}

bool SequenceCore::Insert(float at, const std::shared_ptr<TweenCore>& t) {
    if (!Accepts(t)) return false;
    Place(std::max(0.f, at), t);
    return true;
}

bool SequenceCore::AppendInterval(float seconds) {
    if (!CanEdit()) return false;
    duration_ += std::max(0.f, seconds);
    return true;
}

bool SequenceCore::PrependInterval(float seconds) {
    if (!CanEdit()) return false;
    ShiftAll(std::max(0.f, seconds));
    return true;
}

bool SequenceCore::AppendCallback(Callback cb) {
    return InsertCallback(duration_, std::move(cb));
}

bool SequenceCore::InsertCallback(float at, Callback cb) {
    if (!CanEdit() || !cb) return false;
    at = std::max(0.f, at);
    InsertSorted(Item{at, nullptr, std::make_shared<const Callback>(std::move(cb))});
    duration_ = std::max(duration_, at);
    return true;
}

void SequenceCore::Place(float start, const std::shared_ptr<TweenCore>& t) {
    t->AttachTo(this);
    InsertSorted(Item{start, t, nullptr});
    lastTweenStart_ = start;
    // Grows only if the new end lies further out: a 0.3 s tween joined at 1 leaves a 2 s sequence
    // at 2.
    duration_ = std::max(duration_, start + t->SpanInParent());
}

void SequenceCore::InsertSorted(Item item) {
    // upper_bound places an equal start after those already there: adding at 1 to starts 0, 1, 2
    // gives index 2.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](float s, const Item& i) { return s < i.start; });
    items_.insert(at, std::move(item));
}

void SequenceCore::ShiftAll(float seconds) {
    for (auto& it : items_) it.start += seconds;
    lastTweenStart_ += seconds;
    duration_ += seconds;
}

void SequenceCore::Render(float from, float to, bool fromStart, bool callbacks) {
    if (duration_ > 0 && (curve_ || ease_ != Ease::Linear)) {
        // The sequence's own ease bends its timeline; linear leaves the times untouched, so that
        // an item placed exactly on a step's time is met in that step.
        from = duration_ * EasedAt(from);
        to = duration_ * EasedAt(to);
    }
    if (to >= from) {
        for (size_t i = 0; i < items_.size(); ++i) {
            Item& it = items_[i];
            if (it.start > to) break;
            if (it.tween) {
                // Tweens whose end was passed are sought too, so one large step still takes them
                // to their final value.
                it.tween->SeekLocal(static_cast<double>(to) - it.start, callbacks);
            } else if (callbacks && (fromStart ? it.start >= from : it.start > from)) {
                // fromStart admits a callback placed exactly at `from`, such as one at 0 in a
                // first step; otherwise the step before has already met it.
                Fire(it.callback);
            }
            if (!RootAlive()) return;
        }
        return;
    }
    // Backwards: latest first, so that the earliest tween of a shared property has the last word.
    for (size_t i = items_.size(); i-- > 0;) {
        Item& it = items_[i];
        if (it.start > from) continue;
        if (it.tween) {
            // A tween the playhead has not reached has nothing to undo, and seeking it here could
            // start it.
            if (it.tween->started_)
                it.tween->SeekLocal(std::max(0.0, static_cast<double>(to) - it.start), callbacks);
        } else if (callbacks && it.start >= to && it.start < from) {
            Fire(it.callback);
        }
        if (!RootAlive()) return;
    }
}

// Takes the started nested tweens back to their beginning without callbacks, so that the next loop
// sets out from the same values.
void SequenceCore::OnLoopRestart() {
    Render(duration_, 0, false, false);
}

void SequenceCore::OnRelease() {
    // Emptied before the children are released, so code run by their release finds no items here.
    std::vector<Item> items = std::move(items_);
    items_.clear();
    for (auto& it : items)
        if (it.tween) {
            it.tween->Detach();
            it.tween->Release();
        }
}

void SequenceCore::OnDied() {
    // Children are only marked dead, so their own OnKill does not run.
    for (auto& it : items_)
        if (it.tween && it.tween->IsActive()) it.tween->MarkDeadTree();
}

}  // namespace tween::detail
