/*
 * Converts between DateTime and day-first text, checking the shape of the text first and leaving
 * the calendar check to the DateTime constructor.
 */
#include "game/Utils/DataUtils.h"

#include <fmt/format.h>

#include "platform/engine/Errors.h"

namespace game {

namespace {
// The caller must ensure that at + count lies within s; StringToDate does so by testing the length
// first.
bool Digits(const std::string& s, size_t at, size_t count, int& out) {
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}
}  // namespace

DateTime DataUtils::StringToDate(const std::string& dateSt) {
    int day = 0, month = 0, year = 0;
    const bool shaped = dateSt.size() == 10 && dateSt[2] == '.' && dateSt[5] == '.' &&
                        Digits(dateSt, 0, 2, day) && Digits(dateSt, 3, 2, month) &&
                        Digits(dateSt, 6, 4, year);
    if (shaped) {
        // "31.02.2024" has the right shape but is no date; the constructor's range error is
        // swallowed here so that both kinds of bad text end in the same format error.
        try {
            return DateTime(year, month, day);
        } catch (const engine::ArgumentOutOfRangeException&) {
        }
    }
    throw engine::FormatException(fmt::format("String '{}' was not recognized as a valid DateTime.", dateSt));
}

std::string DataUtils::DateToString(const DateTime& date) {
    return fmt::format("{:02}.{:02}.{:04}", date.Day(), date.Month(), date.Year());
}

std::string DataUtils::CurrentDateString() {
    return DateToString(DateTime::Now());
}

}  // namespace game
