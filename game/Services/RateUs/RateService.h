#pragma once
// Opens the store's in-app review once in the game's life, from a configured level on. The flag
// is stored when the review flow starts, whatever the store then shows.
#include <string>

namespace engine {
class Behaviour;
}

namespace game {

class RateService {
public:
    static constexpr const char* PREF_KEY_RATE_US_SHOWN = "RateUs.WasShown";

    // False, quietly, when shown before, when switched off (showRateUsAtLevel 0 or less), before
    // that level, or before the kit is initialized; otherwise starts the review flow on `host`.
    static bool TryShowRateUs(int levelIndex, engine::Behaviour& host);
    static bool WasRateUsShown();
    static void SetRateUsShown();
};

}  // namespace game
