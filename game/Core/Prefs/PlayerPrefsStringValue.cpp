/*
 * Connects a string preference to the string calls of the preferences store. The text is written
 * as it is, with no conversion, and each save flushes the store. The base class receives these
 * functions through the constructor.
 */
#include "game/Core/Prefs/PlayerPrefsStringValue.h"

#include "platform/engine/PlayerPrefs.h"

namespace game {

PlayerPrefsStringValue::PlayerPrefsStringValue(std::string key, std::string defaultValue)
    : PersistentValue<std::string>(std::move(key), std::move(defaultValue), &PlayerPrefsLoad,
                                   &PlayerPrefsSave, &engine::PlayerPrefs::DeleteKey) {}

std::string PlayerPrefsStringValue::PlayerPrefsLoad(const std::string& key, const std::string& defaultValue) {
    return engine::PlayerPrefs::GetString(key, defaultValue);
}

void PlayerPrefsStringValue::PlayerPrefsSave(const std::string& key, const std::string& value) {
    engine::PlayerPrefs::SetString(key, value);
    engine::PlayerPrefs::Save();
}

}  // namespace game
