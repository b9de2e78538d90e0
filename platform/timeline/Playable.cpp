/*
 * Builds a graph node around a behaviour and gives bounds-checked access to its inputs and
 * weights.
 */
#include "platform/timeline/Playable.h"

#include "platform/engine/Errors.h"
#include "platform/timeline/TimelineTypes.h"

namespace timeline {

// A null behaviour is replaced by a plain one, so the type queries below can dereference it
// unchecked.
Playable::Playable(PlayableGraph& graph, std::unique_ptr<PlayableBehaviour> behaviour)
    : graph_(&graph), behaviour_(behaviour ? std::move(behaviour) : std::make_unique<PlayableBehaviour>()) {}

Playable& Playable::GetInput(int inputIndex) const {
    // Tests for a negative index while it is still signed; the cast below would turn it into a
    // huge one.
    if (inputIndex < 0 || inputIndex >= GetInputCount())
        throw engine::ArgumentOutOfRangeException("inputIndex");
    return *inputs_[static_cast<size_t>(inputIndex)];
}

float Playable::GetInputWeight(int inputIndex) const {
    if (inputIndex < 0 || inputIndex >= GetInputCount())
        throw engine::ArgumentOutOfRangeException("inputIndex");
    return weights_[static_cast<size_t>(inputIndex)];
}

std::type_index Playable::GetPlayableType() const {
    const PlayableBehaviour& b = *behaviour_;
    return typeid(b);
}

std::string Playable::GetPlayableTypeName() const {
    const PlayableBehaviour& b = *behaviour_;
    return TypeDisplayName(typeid(b));
}

}  // namespace timeline
