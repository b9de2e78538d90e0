/*
 * Puts a sign check in front of the float preference's SetValue: a value below 0 is logged and
 * dropped, and other values go on to the base.
 */
#include "game/Core/Prefs/PlayerPrefsNonNegativeFloatValue.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace game {

PlayerPrefsNonNegativeFloatValue::PlayerPrefsNonNegativeFloatValue(std::string key, float defaultValue)
    : PlayerPrefsFloatValue(std::move(key), defaultValue) {}

bool PlayerPrefsNonNegativeFloatValue::SetValue(float value) {
    // Negative zero is not below 0, so it passes.
    if (value < 0) {
        engine::Debug::LogError(
            fmt::format("Attempt to set negative value | Key: {} | Value: {}", Key, value));
        return false;
    }
    return PlayerPrefsFloatValue::SetValue(value);
}

}  // namespace game
