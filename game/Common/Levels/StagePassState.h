#pragma once
// Whether the player has passed the current stage of the level being played.

namespace game {

enum class StagePassState { WaitingForDecision = 0, Passed = 1, Failed = 2 };

const char* ToString(StagePassState state);

}  // namespace game
