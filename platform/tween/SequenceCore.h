#pragma once
// A timeline of nested tweens and callbacks. Items sit at start times; the sequence's duration
// is the end of its last item or interval. Stepping from one time to the next shows every
// nested tween that the playhead has reached and fires every callback it passed, in the order
// of their start times (items that start together: in the order they were added).
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace tween::detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(true) {}
    ~SequenceCore() override;

    // Each refuses (returns false) once the sequence has started, and for a tween that is
    // dead, started, already nested, or this sequence itself.
    bool Append(const std::shared_ptr<TweenCore>& t);
    bool Prepend(const std::shared_ptr<TweenCore>& t);
    bool Join(const std::shared_ptr<TweenCore>& t);
    bool Insert(float at, const std::shared_ptr<TweenCore>& t);
    bool AppendInterval(float seconds);
    bool PrependInterval(float seconds);
    bool AppendCallback(Callback cb);
    bool InsertCallback(float at, Callback cb);

private:
    struct Item {
        float start = 0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        CallbackPtr callback;
    };

    bool CanEdit() const;
    bool Accepts(const std::shared_ptr<TweenCore>& t) const;
    void Place(float start, const std::shared_ptr<TweenCore>& t);
    void InsertSorted(Item item);
    void ShiftAll(float seconds);

    void Startup() override {}
    void Render(float from, float to, bool fromStart, bool callbacks) override;
    void OnLoopRestart() override;
    void OnRelease() override;
    void OnDied() override;

    std::vector<Item> items_;
    float lastTweenStart_ = 0;  // where Join places the next tween
};

}  // namespace tween::detail
