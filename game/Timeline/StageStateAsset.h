#pragma once
// The clip asset of the level-state track; every clip instance of a running graph gets its own
// copy of the template. No clip capabilities.
#include "game/Timeline/StageStateBehavior.h"
#include "platform/timeline/TemplateAsset.h"

namespace game {

class StageStateAsset : public timeline::TemplateAsset<StageStateBehavior> {
public:
    static constexpr const char* TYPE_NAME = "StageStateAsset";
};

}  // namespace game
