/*
 * Declares an int preference whose static load and save functions are handed to the base class as
 * function pointers by the constructor.
 */
#pragma once
#include <string>

#include "game/Core/Prefs/PersistentValue.h"

namespace game {

// An int preference.
class PlayerPrefsIntValue : public PersistentValue<int> {
public:
    PlayerPrefsIntValue(std::string key, int defaultValue);

    static int PlayerPrefsLoadInt(const std::string& key, const int& defaultValue);
    static void PlayerPrefsSaveInt(const std::string& key, const int& value);
};

}  // namespace game
