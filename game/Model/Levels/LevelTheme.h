#pragma once
// The city a level, a level template or a chapter is set in.

namespace game {

enum class LevelTheme { NewYork = 0, Paris = 1, Tokyo = 2, RioDeJaneiro = 3 };

const char* ToString(LevelTheme theme);

}  // namespace game
