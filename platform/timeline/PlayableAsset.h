#pragma once
// The asset of a clip: a polymorphic record registered by type name (engine::TypeRegistry
// serializables, or RegisterClipAsset) whose fields are read through engine::Fields. It makes the
// clip's behaviour instance each time a graph is built.
#include <memory>

#include "platform/engine/Fields.h"
#include "platform/timeline/PlayableBehaviour.h"

namespace engine {
class GameObject;
}

namespace timeline {

class PlayableGraph;

class PlayableAsset : public engine::Serializable {
public:
    static constexpr double DEFAULT_DURATION = 5;

    // A plain behaviour unless overridden. owner: the director's object.
    virtual std::unique_ptr<PlayableBehaviour> CreatePlayable(PlayableGraph& graph,
                                                              engine::GameObject* owner);
    // The duration CreateClip gives a clip of this asset.
    virtual double duration() const { return DEFAULT_DURATION; }
};

}  // namespace timeline
