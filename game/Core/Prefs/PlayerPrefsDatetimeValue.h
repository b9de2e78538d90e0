#pragma once
#include <string>

#include "game/Core/Prefs/PersistentValue.h"
#include "game/Utils/DateTime.h"

namespace game {

// A date-time preference stored as the decimal text of its whole seconds since 1970-01-01 00:00
// UTC (rounded down). It reads back as UTC with whole seconds; the cache keeps what was set.
class PlayerPrefsDatetimeValue : public PersistentValue<DateTime> {
public:
    PlayerPrefsDatetimeValue(std::string key, DateTime defaultValue);

    // Stored text that is not a 64-bit integer raises a format error; a count of seconds outside
    // the date-time range an argument-out-of-range error.
    static DateTime PlayerPrefsLoad(const std::string& key, const DateTime& defaultValue);
    static void PlayerPrefsSave(const std::string& key, const DateTime& value);
    // The stored form of a value.
    static std::string ToStoredText(const DateTime& value);
};

}  // namespace game
