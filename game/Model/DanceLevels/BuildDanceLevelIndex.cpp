/*
 * Resolves the build's shared dance level index through GlobalAssetSlot, which loads it on first
 * access.
 */
#include "game/Model/DanceLevels/BuildDanceLevelIndex.h"

#include "game/Model/GlobalAssetSlot.h"

namespace game {

BuildDanceLevelIndex& BuildDanceLevelIndex::Instance() {
    return GlobalAssetSlot<BuildDanceLevelIndex>::Get(RESOURCE_PATH, TYPE_NAME);
}

}  // namespace game
