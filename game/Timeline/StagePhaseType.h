#pragma once
// The kind of one phase of a story stage.

namespace game {

enum class StagePhaseType { StageIntro = 0, StageFail = 1, StageSuccess = 2 };

const char* ToString(StagePhaseType type);

}  // namespace game
