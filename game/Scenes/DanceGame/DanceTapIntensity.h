#pragma once
// How fast the player taps; drives the player's dance animations and the camera shake.
#include <string>

namespace game {

enum class DanceTapIntensity { None = 0, Regular = 1, Intensive = 2, Brutal = 3 };
std::string ToString(DanceTapIntensity intensity);

}  // namespace game
