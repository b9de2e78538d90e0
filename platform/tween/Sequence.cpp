/*
 * Forwards the building calls of a sequence handle to the timeline core that does the work. Each
 * call looks the core up through Seq() and returns the handle whether or not the core accepted the
 * change, so a refused call is silent and the chain goes on.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/SequenceCore.h"

namespace tween {

// The static cast is valid only because IsSequence() is checked first; an empty handle or a plain
// tween's core gives null.
detail::SequenceCore* Sequence::Seq() const {
    return core_ && core_->IsSequence() ? static_cast<detail::SequenceCore*>(core_.get()) : nullptr;
}

Sequence& Sequence::Append(const Tween& t) {
    if (auto* s = Seq()) s->Append(t.Core());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& t) {
    if (auto* s = Seq()) s->Prepend(t.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& t) {
    if (auto* s = Seq()) s->Join(t.Core());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& t) {
    if (auto* s = Seq()) s->Insert(at, t.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = Seq()) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = Seq()) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback cb) {
    if (auto* s = Seq()) s->AppendCallback(std::move(cb));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, Callback cb) {
    if (auto* s = Seq()) s->InsertCallback(at, std::move(cb));
    return *this;
}

}  // namespace tween
