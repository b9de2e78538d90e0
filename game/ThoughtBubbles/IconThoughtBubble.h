#pragma once
// A small bubble with an icon (or a line of text) over a character's head.
#include <string>

#include "game/ThoughtBubbles/IThoughtBubble.h"

namespace ui {
class Image;
class Sprite;
class Text;
}  // namespace ui

namespace game {

class IconThoughtBubble : public IThoughtBubble {
public:
    static constexpr const char* TYPE_NAME = "IconThoughtBubble";

    engine::Ref<engine::Transform> frameBody;
    engine::Ref<ui::Text> lblBubbleText;
    engine::Ref<ui::Image> imgBubbleContent;

    IconThoughtBubble* Init(const std::string& text);
    IconThoughtBubble* Init(ui::Sprite* sprite);
    void SetBodyFlipped(bool isFlipped) override;

    void Serialize(engine::Fields& f) override;
};

}  // namespace game
