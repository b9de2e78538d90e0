/*
 * Fetches the level index from its global asset slot by resource path and type name.
 */
#include "game/Model/Levels/BuildLevelIndex.h"

#include "game/Model/GlobalAssetSlot.h"

namespace game {

BuildLevelIndex& BuildLevelIndex::Instance() {
    return GlobalAssetSlot<BuildLevelIndex>::Get(RESOURCE_PATH, TYPE_NAME);
}

}  // namespace game
