/*
 * Maps each dance tuning member under a key equal to its name; changing a key string cuts the
 * member off from configuration data written under the old one.
 */
#include "game/Config/DanceGameConfig.h"

#include "platform/engine/Fields.h"

namespace game {

void DanceGameConfig::Serialize(engine::Fields& f) {
    f("allowDragInput", allowDragInput);
    f("limitMultitouch", limitMultitouch);
    f("playerGoal", playerGoal);
    f("enemyTimer", enemyTimer);
    f("enemyTimerFactorAfterRevive", enemyTimerFactorAfterRevive);
    f("tpmIntensityThreshold0", tpmIntensityThreshold0);
    f("tpmIntensityThreshold1", tpmIntensityThreshold1);
}

}  // namespace game
