/*
 * Supplies PersistentArray with load and save functions that append the index to the key and pass
 * the work to PlayerPrefsBoolValue.
 */
#include "game/Core/Prefs/PlayerPrefsBoolArray.h"

#include "game/Core/Prefs/PlayerPrefsBoolValue.h"

namespace game {

PlayerPrefsBoolArray::PlayerPrefsBoolArray(std::string key, int size, bool defaultValue)
    : PersistentArray<bool>(std::move(key), size, defaultValue, &PlayerPrefsLoadBoolElement,
                            &PlayerPrefsSaveBoolElement) {}

bool PlayerPrefsBoolArray::PlayerPrefsLoadBoolElement(const std::string& key, int index,
                                                      const bool& defaultValue) {
    // Keys can meet across arrays: "Flag" element 12 and "Flag1" element 2 both give "Flag12", so
    // base keys must be chosen apart.
    return PlayerPrefsBoolValue::PlayerPrefsLoadBool(key + std::to_string(index), defaultValue);
}

void PlayerPrefsBoolArray::PlayerPrefsSaveBoolElement(const std::string& key, int index, const bool& value) {
    // Must build the same key as the load above, or saved values would not be found again.
    PlayerPrefsBoolValue::PlayerPrefsSaveBool(key + std::to_string(index), value);
}

}  // namespace game
