#pragma once
#include <string>

#include "game/Core/Prefs/PlayerPrefsFloatValue.h"

namespace game {

// A float preference that refuses values below 0 through its own SetValue (a NaN is accepted).
class PlayerPrefsNonNegativeFloatValue : public PlayerPrefsFloatValue {
public:
    PlayerPrefsNonNegativeFloatValue(std::string key, float defaultValue);

    // False, with an error log, for a value below 0.
    bool SetValue(float value);
};

}  // namespace game
