#pragma once
// Handle to a sequence: a timeline of nested tweens, intervals and callbacks, played as one
// tween. Build it in one go, before it starts (its first frame); tweens placed in it must be
// fresh (not started, not in another sequence) and fully set up (delay and loops count for its
// timeline). Nested tweens follow the sequence: their own update type, link, target and
// control calls are ignored, an endless loop in a nested tween counts once, and they die with it.
//
//     auto s = tween::NewSequence();
//     s.Append(tween::DOMove(t, a, 0.4f)).AppendInterval(0.5f)
//      .Append(tween::DOLocalRotate(t, 90.f, 0.3f)).Join(tween::DOScale(t, 1.2f, 0.3f))
//      .AppendCallback([] { ... });
//
// A sequence converts to a Tween, so it can be stored as one or placed in another sequence.
#include "platform/tween/Tween.h"

namespace tween {

namespace detail {
class SequenceCore;
}

class Sequence : public TweenApi<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : TweenApi(std::move(core)) {}

    // At the current end of the sequence.
    Sequence& Append(const Tween& t);
    // At the start: everything already placed moves later by the tween's span.
    Sequence& Prepend(const Tween& t);
    // At the start time of the tween placed last.
    Sequence& Join(const Tween& t);
    // At `at` seconds; the sequence grows to cover it.
    Sequence& Insert(float at, const Tween& t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    // Callbacks run once per loop, when the playhead reaches their time.
    Sequence& AppendCallback(Callback cb);
    Sequence& InsertCallback(float at, Callback cb);

    operator Tween() const { return Tween(core_); }  // NOLINT: a sequence is a tween
    bool operator==(const Sequence& o) const { return core_ == o.core_; }

private:
    detail::SequenceCore* Seq() const;
};

}  // namespace tween
