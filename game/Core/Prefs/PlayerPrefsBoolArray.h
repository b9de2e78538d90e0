#pragma once
#include <string>

#include "game/Core/Prefs/PersistentArray.h"

namespace game {

// A fixed number of bool preferences: element i under Key followed by i ("Flag" element 12 is
// "Flag12"), each stored as the int 1 or 0.
class PlayerPrefsBoolArray : public PersistentArray<bool> {
public:
    PlayerPrefsBoolArray(std::string key, int size, bool defaultValue);

    static bool PlayerPrefsLoadBoolElement(const std::string& key, int index, const bool& defaultValue);
    static void PlayerPrefsSaveBoolElement(const std::string& key, int index, const bool& value);
};

}  // namespace game
