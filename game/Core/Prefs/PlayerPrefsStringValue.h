/*
 * Declares a string preference whose static load and save functions are handed to the base class
 * as function pointers by the constructor.
 */
#pragma once
#include <string>

#include "game/Core/Prefs/PersistentValue.h"

namespace game {

// A string preference.
class PlayerPrefsStringValue : public PersistentValue<std::string> {
public:
    PlayerPrefsStringValue(std::string key, std::string defaultValue);

    static std::string PlayerPrefsLoad(const std::string& key, const std::string& defaultValue);
    static void PlayerPrefsSave(const std::string& key, const std::string& value);
};

}  // namespace game
