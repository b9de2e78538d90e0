/*
 * Ties the sound and its volume to their content keys.
 */
#include "game/Timeline/SimpleAudioBehavior.h"

#include "platform/engine/Fields.h"

namespace game {

void SimpleAudioBehavior::Serialize(engine::Fields& f) {
    f("clip", clip);
    f("volume", volume);
}

}  // namespace game
