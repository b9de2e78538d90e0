/*
 * Declares the picture kind of bubble, which adds a mirrored group and an image to the placement
 * and animations inherited from IThoughtBubble.
 */
#pragma once
// A large bubble holding a picture.
#include "game/ThoughtBubbles/IThoughtBubble.h"

namespace ui {
class Image;
class Sprite;
}  // namespace ui

namespace game {

class PictureThoughtBubble : public IThoughtBubble {
public:
    static constexpr const char* TYPE_NAME = "PictureThoughtBubble";

    engine::Ref<engine::Transform> groupBubble;
    engine::Ref<ui::Image> imgPicture;

    // Returns this bubble, so the call can directly follow Instantiate.
    PictureThoughtBubble* Init(ui::Sprite* sprite);
    engine::Transform* GetRootTransform() { return transform(); }
    void SetBodyFlipped(bool isFlipped) override;

    void Serialize(engine::Fields& f) override;
};

}  // namespace game
