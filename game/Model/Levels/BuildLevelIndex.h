#pragma once
// Every story level of the build (resource "BuildLevelIndex").
#include "game/Model/Levels/LevelIndexAsset.h"

namespace game {

class BuildLevelIndex : public LevelIndexAsset {
public:
    static constexpr const char* TYPE_NAME = "BuildLevelIndex";
    static constexpr const char* RESOURCE_PATH = "BuildLevelIndex";

    static BuildLevelIndex& Instance();
};

}  // namespace game
