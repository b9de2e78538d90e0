/*
 * Fills the small bubble with text or with a sprite. Each Init switches on the object of its own
 * part, leaves the other part as it was, and returns the bubble so that the call can be chained
 * onto Instantiate.
 */
#include "game/ThoughtBubbles/IconThoughtBubble.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void IconThoughtBubble::Serialize(engine::Fields& f) {
    IThoughtBubble::Serialize(f);
    f("frameBody", frameBody)("lblBubbleText", lblBubbleText)("imgBubbleContent", imgBubbleContent);
}

IconThoughtBubble* IconThoughtBubble::Init(const std::string& text) {
    if (ui::Text* label = lblBubbleText.Get()) {
        label->gameObject()->SetActive(true);
        label->text = text;
    }
    return this;
}

IconThoughtBubble* IconThoughtBubble::Init(ui::Sprite* sprite) {
    if (ui::Image* image = imgBubbleContent.Get()) {
        image->gameObject()->SetActive(true);
        image->sprite = sprite;
        // White shows the sprite in its own colors, whatever tint the image had before.
        image->color = engine::Color::White();
    }
    return this;
}

void IconThoughtBubble::SetBodyFlipped(bool isFlipped) {
    // Only the frame is mirrored directly; the label and the icon get no flip of their own.
    SetFlippedX(frameBody.Get(), isFlipped);
}

}  // namespace game
