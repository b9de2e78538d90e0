#pragma once
// A development aid: shows and hides one bubble over a bone of a character of the running scene,
// so that a bubble's art and offset can be tried without a timeline.
#include <string>

#include "game/ThoughtBubbles/ThoughtBubbleController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Fields;
class Transform;
}  // namespace engine

namespace game {

class ThoughtBubbleTester : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "ThoughtBubbleTester";

    engine::Ref<engine::Transform> bubbleAnchor;  // not read: bubbles follow the skeleton's bone
    engine::Vector2 bubbleOffset{};
    bool flipBubble = false;
    std::string skeletonName = "Zumbleroo";
    std::string skeletonBone = "head";
    ThoughtBubbleController::BubbleType bubbleType = ThoughtBubbleController::BubbleType::Icon;
    engine::Ref<ui::Sprite> spriteIcon;
    engine::Ref<ui::Sprite> spritePicture;

    void ShowBubble();
    void HideBubble();
    const ThoughtBubbleController::BubbleNodePtr& Bubble() const { return bubble_; }

    void Serialize(engine::Fields& f) override;

protected:
    void Start() override;

private:
    engine::Ref<ThoughtBubbleController> bubbleController_;
    ThoughtBubbleController::BubbleNodePtr bubble_;
};

}  // namespace game
