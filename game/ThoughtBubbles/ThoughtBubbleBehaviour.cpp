/*
 * Lists the fields stored with a clip; timeStart and timeEnd are left out because the track writes
 * them when it builds its mixer.
 */
#include "game/ThoughtBubbles/ThoughtBubbleBehaviour.h"

#include "platform/engine/Fields.h"
#include "platform/ui/Sprite.h"

namespace game {

void ThoughtBubbleBehaviour::Serialize(engine::Fields& f) {
    f("hideInstant", hideInstant)("anchoredBone", anchoredBone)("bubbleType", bubbleType)("offset", offset)(
        "image", image)("flip", flip);
}

}  // namespace game
