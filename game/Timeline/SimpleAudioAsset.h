#pragma once
// The clip asset of the simple-audio track. Content: {"type": "SimpleAudioAsset",
// "behavior": {"clip": {"$asset": ...}, "volume": 1}}.
#include "game/Timeline/SimpleAudioBehavior.h"
#include "platform/timeline/PlayableAsset.h"

namespace game {

class SimpleAudioAsset : public timeline::PlayableAsset {
public:
    static constexpr const char* TYPE_NAME = "SimpleAudioAsset";

    SimpleAudioBehavior behavior;

    SimpleAudioBehavior& Behavior() { return behavior; }
    void Serialize(engine::Fields& f) override;
    std::unique_ptr<timeline::PlayableBehaviour> CreatePlayable(timeline::PlayableGraph& graph,
                                                                engine::GameObject* owner) override;
    // The sound's length.
    double duration() const override;
};

}  // namespace game
