#pragma once
#include <string>

#include "game/Core/Prefs/PersistentValue.h"

namespace game {

// An int preference that refuses negative values through its own SetValue and AddValue (the
// base's SetValue does not check).
class PlayerPrefsNonNegativeIntValue : public PersistentValue<int> {
public:
    PlayerPrefsNonNegativeIntValue(std::string key, int defaultValue);

    // False, with an error log, for a value below 0.
    bool SetValue(int value);
    // SetValue(cached value + delta).
    bool AddValue(int delta);

    static int PlayerPrefsLoadInt(const std::string& key, const int& defaultValue);
    static void PlayerPrefsSaveInt(const std::string& key, const int& value);
};

}  // namespace game
