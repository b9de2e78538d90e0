#pragma once
// A designer asset on a success phase: runs when the player picks that option, before the outcome
// plays.
#include "platform/engine/Asset.h"

namespace game {

class StagePhaseInfo;

class StagePhaseSpecialHandler : public engine::DataAsset {
public:
    virtual void OnPhaseStarted(int levelIndex, int stageIndex, const StagePhaseInfo& stagePhase) = 0;
};

}  // namespace game
