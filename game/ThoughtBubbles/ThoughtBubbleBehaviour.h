#pragma once
// The data of one thought-bubble clip: which bubble shows over which bone of the bound skeleton.
#include <string>

#include "game/ThoughtBubbles/ThoughtBubbleController.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/timeline/PlayableBehaviour.h"

namespace engine {
class Fields;
}
namespace ui {
class Sprite;
}

namespace game {

class ThoughtBubbleBehaviour : public timeline::PlayableBehaviour {
public:
    bool hideInstant = false;  // removed without the disappear animation
    std::string anchoredBone = "head";
    ThoughtBubbleController::BubbleType bubbleType = ThoughtBubbleController::BubbleType::Icon;
    engine::Vector2 offset{0.5f, 3.75f};
    engine::Ref<ui::Sprite> image;
    bool flip = false;
    // The clip's span on the timeline, written by the track when it builds its mixer.
    double timeStart = 0;
    double timeEnd = 0;

    void Serialize(engine::Fields& f);
};

}  // namespace game
