/*
 * Stores a bool preference through the int calls of the preferences store. The constructor hands
 * the base class the two static conversions and the store's key deletion.
 */
#include "game/Core/Prefs/PlayerPrefsBoolValue.h"

#include "platform/engine/PlayerPrefs.h"

namespace game {

PlayerPrefsBoolValue::PlayerPrefsBoolValue(std::string key, bool defaultValue)
    : PersistentValue<bool>(std::move(key), defaultValue, &PlayerPrefsLoadBool, &PlayerPrefsSaveBool,
                            &engine::PlayerPrefs::DeleteKey) {}

bool PlayerPrefsBoolValue::PlayerPrefsLoadBool(const std::string& key, const bool& defaultValue) {
    // The default takes the int form too, so true goes in as 1 and comes back as true.
    return engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) != 0;
}

void PlayerPrefsBoolValue::PlayerPrefsSaveBool(const std::string& key, const bool& value) {
    engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
    engine::PlayerPrefs::Save();
}

}  // namespace game
