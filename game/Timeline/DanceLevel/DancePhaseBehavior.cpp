/*
 * Binds the clip's phase type, time span and stage index to their serialized field names.
 */
#include "game/Timeline/DanceLevel/DancePhaseBehavior.h"

#include "platform/engine/Fields.h"

namespace game {

void DancePhaseBehavior::Serialize(engine::Fields& f) {
    f("phaseType", phaseType);
    f("timeStart", timeStart);
    f("timeEnd", timeEnd);
    f("stageIndex", stageIndex);
}

}  // namespace game
