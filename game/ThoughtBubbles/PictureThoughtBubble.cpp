/*
 * Puts a sprite into the large bubble and mirrors the bubble on request; an unset image is skipped
 * in both cases.
 */
#include "game/ThoughtBubbles/PictureThoughtBubble.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"

namespace game {

void PictureThoughtBubble::Serialize(engine::Fields& f) {
    IThoughtBubble::Serialize(f);
    f("groupBubble", groupBubble)("imgPicture", imgPicture);
}

PictureThoughtBubble* PictureThoughtBubble::Init(ui::Sprite* sprite) {
    if (ui::Image* image = imgPicture.Get()) {
        image->sprite = sprite;
        image->color = engine::Color::White();
    }
    return this;
}

void PictureThoughtBubble::SetBodyFlipped(bool isFlipped) {
    SetFlippedX(groupBubble.Get(), isFlipped);
    // If the picture sits under the group, the two mirrors cancel out, since -1 times -1 is 1, and
    // it reads the right way round.
    SetFlippedX(imgPicture ? imgPicture->transform() : nullptr, isFlipped);
}

}  // namespace game
