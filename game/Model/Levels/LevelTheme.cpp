/*
 * Gives each city its enumerator's name; a value outside the enum, such as 9, falls past the
 * switch to "Unknown".
 */
#include "game/Model/Levels/LevelTheme.h"

namespace game {

const char* ToString(LevelTheme theme) {
    switch (theme) {
        case LevelTheme::NewYork:
            return "NewYork";
        case LevelTheme::Paris:
            return "Paris";
        case LevelTheme::Tokyo:
            return "Tokyo";
        case LevelTheme::RioDeJaneiro:
            return "RioDeJaneiro";
    }
    return "Unknown";
}

}  // namespace game
