/*
 * Stores a date-time preference as decimal text of Unix seconds. Saving formats the count and
 * flushes the store; loading parses the text strictly and builds the date-time from it. The
 * default passes through the same text, so it loses any fraction of a second just as a stored
 * value does.
 */
#include "game/Core/Prefs/PlayerPrefsDatetimeValue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/engine/Errors.h"
#include "platform/engine/PlayerPrefs.h"

namespace game {

namespace {

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Optional sign and surrounding blanks, as the platform's integer parse allows.
int64_t ParseInt64(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    // For the text " -42 ", begin is 1 and end is 4, so digits becomes 2 and the check below
    // covers just "42".
    size_t digits = begin;
    if (digits < end && (text[digits] == '+' || text[digits] == '-')) ++digits;
    // Blank text or a lone sign leaves digits equal to end. That has to be tested first, because
    // all_of is true for an empty range.
    const bool allDigits =
        digits < end && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits),
                                    text.begin() + static_cast<std::ptrdiff_t>(end),
                                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    int64_t value = 0;
    if (allDigits) {
        // from_chars takes a minus but not a plus.
        const char* first = text.data() + (text[begin] == '+' ? begin + 1 : begin);
        auto [ptr, ec] = std::from_chars(first, text.data() + end, value);
        // A number too large for 64 bits passes the digit check but sets ec, and so falls through
        // to the throw.
        if (ec == std::errc() && ptr == text.data() + end) return value;
    }
    throw engine::FormatException(fmt::format("The input string '{}' was not in a correct format.", text));
}

}  // namespace

PlayerPrefsDatetimeValue::PlayerPrefsDatetimeValue(std::string key, DateTime defaultValue)
    : PersistentValue<DateTime>(std::move(key), defaultValue, &PlayerPrefsLoad, &PlayerPrefsSave,
                                &engine::PlayerPrefs::DeleteKey) {}

std::string PlayerPrefsDatetimeValue::ToStoredText(const DateTime& value) {
    return fmt::format("{}", value.ToUnixTimeSeconds());
}

DateTime PlayerPrefsDatetimeValue::PlayerPrefsLoad(const std::string& key, const DateTime& defaultValue) {
    const std::string text = engine::PlayerPrefs::GetString(key, ToStoredText(defaultValue));
    return DateTime::FromUnixTimeSeconds(ParseInt64(text));
}

void PlayerPrefsDatetimeValue::PlayerPrefsSave(const std::string& key, const DateTime& value) {
    engine::PlayerPrefs::SetString(key, ToStoredText(value));
    engine::PlayerPrefs::Save();
}

}  // namespace game
