#pragma once
// Starts one of a list of animations, picked at random, on its skeleton when the object first
// runs, so that a crowd of the same character does not move in step.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Fields;
}
namespace skeleton {
class AnimationReferenceAsset;
}

namespace game {

class RandomSkeletonAnimation : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "RandomSkeletonAnimation";

    int track = 0;
    bool loop = true;
    std::vector<engine::Ref<skeleton::AnimationReferenceAsset>> animations;

    // Logs an error for every listed animation of another skeleton than the one beside it.
    void Validate();

    void Serialize(engine::Fields& f) override;

protected:
    void Start() override;
};

}  // namespace game
