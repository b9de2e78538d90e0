#pragma once
// The clip asset of the dance phase track: the level author sets only the template's phase type.
// No blending, looping, speed or clip-in.
#include "game/Timeline/DanceLevel/DancePhaseBehavior.h"
#include "platform/timeline/TemplateAsset.h"

namespace game {

class DancePhaseAsset : public timeline::TemplateAsset<DancePhaseBehavior> {
public:
    static constexpr const char* TYPE_NAME = "DancePhaseAsset";
};

}  // namespace game
