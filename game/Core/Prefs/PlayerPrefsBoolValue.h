#pragma once
#include <string>

#include "game/Core/Prefs/PersistentValue.h"

namespace game {

// A bool preference stored as the int 1 or 0; any int other than 0 reads as true.
class PlayerPrefsBoolValue : public PersistentValue<bool> {
public:
    PlayerPrefsBoolValue(std::string key, bool defaultValue);

    static bool PlayerPrefsLoadBool(const std::string& key, const bool& defaultValue);
    static void PlayerPrefsSaveBool(const std::string& key, const bool& value);
};

}  // namespace game
