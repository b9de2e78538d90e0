#pragma once
// The data of one censor-rectangle clip: a bar of a world size over a bone of the bound skeleton.
#include <string>

#include "platform/engine/Math.h"
#include "platform/timeline/PlayableBehaviour.h"

namespace engine {
class Fields;
}

namespace game {

class CensorRectBehavior : public timeline::PlayableBehaviour {
public:
    bool hideInstant = false;
    std::string anchoredBone = "head";
    engine::Vector2 size{2, 1};
    engine::Vector2 offset{0, 0};
    // The clip's span on the timeline, written by the track when it builds its mixer.
    double timeStart = 0;
    double timeEnd = 0;

    void Serialize(engine::Fields& f);
};

}  // namespace game
