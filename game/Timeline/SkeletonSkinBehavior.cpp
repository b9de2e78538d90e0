/*
 * Ties the skin name to its content key.
 */
#include "game/Timeline/SkeletonSkinBehavior.h"

#include "platform/engine/Fields.h"

namespace game {

void SkeletonSkinBehavior::Serialize(engine::Fields& f) {
    f("skinName", skinName);
}

}  // namespace game
