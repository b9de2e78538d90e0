/*
 * Declares a float preference whose static load and save functions are handed to the base class as
 * function pointers by the constructor.
 */
#pragma once
#include <string>

#include "game/Core/Prefs/PersistentValue.h"

namespace game {

// A float preference.
class PlayerPrefsFloatValue : public PersistentValue<float> {
public:
    PlayerPrefsFloatValue(std::string key, float defaultValue);

    static float PlayerPrefsLoadFloat(const std::string& key, const float& defaultValue);
    static void PlayerPrefsSaveFloat(const std::string& key, const float& value);
};

}  // namespace game
