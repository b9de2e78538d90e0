#pragma once
// The clip asset of the thought-bubble track. No clip capabilities.
#include "game/ThoughtBubbles/ThoughtBubbleBehaviour.h"
#include "platform/timeline/TemplateAsset.h"

namespace game {

class ThoughtBubbleAsset : public timeline::TemplateAsset<ThoughtBubbleBehaviour> {
public:
    static constexpr const char* TYPE_NAME = "ThoughtBubbleAsset";
};

}  // namespace game
