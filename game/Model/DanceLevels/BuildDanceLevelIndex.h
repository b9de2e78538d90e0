#pragma once
// Every dance level of the build (resource "BuildDanceLevelIndex").
#include "game/Model/Levels/LevelIndexAsset.h"

namespace game {

class BuildDanceLevelIndex : public LevelIndexAsset {
public:
    static constexpr const char* TYPE_NAME = "BuildDanceLevelIndex";
    static constexpr const char* RESOURCE_PATH = "BuildDanceLevelIndex";

    static BuildDanceLevelIndex& Instance();
};

}  // namespace game
