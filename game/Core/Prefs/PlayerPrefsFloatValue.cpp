/*
 * Connects a float preference to the float calls of the preferences store. The constructor passes
 * the base class the load and save functions below and the store's key deletion, and each save
 * also flushes the store.
 */
#include "game/Core/Prefs/PlayerPrefsFloatValue.h"

#include "platform/engine/PlayerPrefs.h"

namespace game {

PlayerPrefsFloatValue::PlayerPrefsFloatValue(std::string key, float defaultValue)
    : PersistentValue<float>(std::move(key), defaultValue, &PlayerPrefsLoadFloat, &PlayerPrefsSaveFloat,
                             &engine::PlayerPrefs::DeleteKey) {}

float PlayerPrefsFloatValue::PlayerPrefsLoadFloat(const std::string& key, const float& defaultValue) {
    return engine::PlayerPrefs::GetFloat(key, defaultValue);
}

void PlayerPrefsFloatValue::PlayerPrefsSaveFloat(const std::string& key, const float& value) {
    engine::PlayerPrefs::SetFloat(key, value);
    engine::PlayerPrefs::Save();
}

}  // namespace game
