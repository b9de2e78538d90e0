#pragma once
// The clip asset of the censor-rectangle track. No clip capabilities.
#include "game/CensorRect/CensorRectBehavior.h"
#include "platform/timeline/TemplateAsset.h"

namespace game {

class CensorRectAsset : public timeline::TemplateAsset<CensorRectBehavior> {
public:
    static constexpr const char* TYPE_NAME = "CensorRectAsset";
};

}  // namespace game
