/*
 * Connects an int preference to the int calls of the preferences store. The constructor gives the
 * base class the load, save and delete functions, and each save flushes the store straight after
 * the write.
 */
#include "game/Core/Prefs/PlayerPrefsIntValue.h"

#include "platform/engine/PlayerPrefs.h"

namespace game {

PlayerPrefsIntValue::PlayerPrefsIntValue(std::string key, int defaultValue)
    : PersistentValue<int>(std::move(key), defaultValue, &PlayerPrefsLoadInt, &PlayerPrefsSaveInt,
                           &engine::PlayerPrefs::DeleteKey) {}

int PlayerPrefsIntValue::PlayerPrefsLoadInt(const std::string& key, const int& defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}

void PlayerPrefsIntValue::PlayerPrefsSaveInt(const std::string& key, const int& value) {
    engine::PlayerPrefs::SetInt(key, value);
    engine::PlayerPrefs::Save();
}

}  // namespace game
