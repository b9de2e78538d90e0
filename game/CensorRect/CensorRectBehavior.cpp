/*
 * Serializes the clip's authored fields, leaving out the time span, which the track writes.
 */
#include "game/CensorRect/CensorRectBehavior.h"

#include "platform/engine/Fields.h"

namespace game {

void CensorRectBehavior::Serialize(engine::Fields& f) {
    f("hideInstant", hideInstant)("anchoredBone", anchoredBone)("size", size)("offset", offset);
}

}  // namespace game
