/*
 * Stores an int preference behind a sign check. AddValue goes through SetValue, which logs and
 * refuses a negative result or passes the value on to the base.
 */
#include "game/Core/Prefs/PlayerPrefsNonNegativeIntValue.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"

namespace game {

PlayerPrefsNonNegativeIntValue::PlayerPrefsNonNegativeIntValue(std::string key, int defaultValue)
    : PersistentValue<int>(std::move(key), defaultValue, &PlayerPrefsLoadInt, &PlayerPrefsSaveInt,
                           &engine::PlayerPrefs::DeleteKey) {}

bool PlayerPrefsNonNegativeIntValue::SetValue(int value) {
    if (value < 0) {
        engine::Debug::LogError(
            fmt::format("Attempt to set negative value | Key: {} | Value: {}", Key, value));
        return false;
    }
    // The qualified name reaches the base version; a plain SetValue would call this method again
    // without end.
    return PersistentValue<int>::SetValue(value);
}

// With 5 cached, a delta of -7 gives -2 and is refused. With 2147483647 cached, a delta of 1 wraps
// to -2147483648 and is refused too.
bool PlayerPrefsNonNegativeIntValue::AddValue(int delta) {
    // Wraps like the platform's int arithmetic, so an overflow reads as negative and is refused.
    return SetValue(static_cast<int>(static_cast<unsigned>(GetValue()) + static_cast<unsigned>(delta)));
}

int PlayerPrefsNonNegativeIntValue::PlayerPrefsLoadInt(const std::string& key, const int& defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}

void PlayerPrefsNonNegativeIntValue::PlayerPrefsSaveInt(const std::string& key, const int& value) {
    engine::PlayerPrefs::SetInt(key, value);
    engine::PlayerPrefs::Save();
}

}  // namespace game
