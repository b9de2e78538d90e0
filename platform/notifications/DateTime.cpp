/*
 * Represents a date and time as one signed count of milliseconds from 1970-01-01T00:00:00, with no
 * time zone attached. FromParts turns calendar fields into that count, and Now and Parse both go
 * through it; the getters and ToString work the fields out again on each call. Divisions of the
 * count round down rather than towards zero, which keeps the fields right for times before 1970.
 */
#include "platform/notifications/DateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace notifications {

namespace {

constexpr int64_t MS_PER_DAY = 86400000;

// Proleptic Gregorian calendar <-> days since 1970-01-01.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Counts years from March, so January and February belong to the year before and a leap day
    // falls at the year's end.
    y -= m <= 2;
    // Splits off 400-year blocks of 146097 days each, rounding down for negative years so that yoe
    // stays within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year, from 0: 1 March gives 0 and 1 January gives 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 0000-03-01 to 1970-01-01. For 1970-01-01 itself, era is 4
    // and doe is 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters only on a block's
    // final day: for doe 146096 it gives 145999 / 365 = 399, where 400 would run into the next
    // block.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March as 0, so 10 and 11 are January and February, which the last line
    // moves to the next calendar year.
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Rounds towards minus infinity, where plain division truncates: -1 by 1000 gives -1, not 0. The
// divisor must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

const char* ToString(DayOfWeek d) {
    switch (d) {
        case DayOfWeek::Sunday:
            return "Sunday";
        case DayOfWeek::Monday:
            return "Monday";
        case DayOfWeek::Tuesday:
            return "Tuesday";
        case DayOfWeek::Wednesday:
            return "Wednesday";
        case DayOfWeek::Thursday:
            return "Thursday";
        case DayOfWeek::Friday:
            return "Friday";
        case DayOfWeek::Saturday:
            return "Saturday";
    }
    return "Sunday";
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    // Normalise the month first so that the day count sees a real month.
    int64_t m0 = static_cast<int64_t>(month) - 1;
    // A month outside 1 to 12 carries into the year: month 13 of 2023 becomes January 2024, and
    // month 0 becomes December 2022.
    int64_t y = year + FloorDiv(m0, 12);
    m0 -= FloorDiv(m0, 12) * 12;
    // Counts from the first of the month, so a day outside the month carries too; day 0 is the
    // last day of the month before.
    const int64_t days = DaysFromCivil(y, m0 + 1, 1) + (day - 1);
    const int64_t ms = days * MS_PER_DAY + static_cast<int64_t>(hour) * 3600000 +
                       static_cast<int64_t>(minute) * 60000 + static_cast<int64_t>(second) * 1000 +
                       millisecond;
    return DateTime(ms);
}

DateTime DateTime::Now() {
    const auto now = std::chrono::system_clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const std::time_t secs = static_cast<std::time_t>(FloorDiv(ms, 1000));
    // Stores the local wall-clock fields, so the resulting count is shifted from the UTC one by
    // the local offset.
    std::tm local{};
    localtime_r(&secs, &local);
    return FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                     local.tm_sec, static_cast<int>(ms - FloorDiv(ms, 1000) * 1000));
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    int y, mo, d, h, mi, s, n = 0;
    char sep;
    // The %n is not included in the 7 conversions; it leaves in n where the seconds end, from
    // which the optional fraction is read.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &y, &mo, &d, &sep, &h, &mi, &s, &n) != 7)
        return std::nullopt;
    if (sep != 'T' && sep != ' ') return std::nullopt;
    int ms = 0;
    size_t pos = static_cast<size_t>(n);
    if (pos < text.size() && text[pos] == '.') {
        int digits = 0;
        // Digits after the third are checked but dropped, and short fractions are padded: ".5"
        // becomes 500 ms and ".12345" becomes 123 ms.
        for (++pos; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++digits)
            if (digits < 3) ms = ms * 10 + (text[pos] - '0');
        if (digits == 0) return std::nullopt;
        for (; digits < 3; ++digits) ms *= 10;
    }
    // Anything left over is refused, including a zone suffix such as "Z".
    if (pos != text.size()) return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return FromParts(y, mo, d, h, mi, s, ms);
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(FloorDiv(ms_, MS_PER_DAY), y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(FloorDiv(ms_, MS_PER_DAY), y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(FloorDiv(ms_, MS_PER_DAY), y, m, d);
    return d;
}
int DateTime::Hour() const {
    // Takes the remainder within the day first; one millisecond before 1970 leaves 86399999, which
    // is hour 23.
    return static_cast<int>((ms_ - FloorDiv(ms_, MS_PER_DAY) * MS_PER_DAY) / 3600000);
}
int DateTime::Minute() const {
    return static_cast<int>((ms_ - FloorDiv(ms_, 3600000) * 3600000) / 60000);
}
int DateTime::Second() const {
    return static_cast<int>((ms_ - FloorDiv(ms_, 60000) * 60000) / 1000);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ms_ - FloorDiv(ms_, 1000) * 1000);
}

DayOfWeek DateTime::GetDayOfWeek() const {
    // 1970-01-01 was a Thursday.
    const int64_t days = FloorDiv(ms_, MS_PER_DAY);
    // Adding 7 keeps the remainder positive for days before 1970, and 4 is Thursday with Sunday as
    // 0. Day -1 gives 10 % 7 = 3, a Wednesday.
    return static_cast<DayOfWeek>((days % 7 + 7 + 4) % 7);
}

DateTime DateTime::AddSeconds(double s) const {
    // Rounds to the nearest millisecond, so adding 0.0004 s changes nothing and -0.0006 s takes
    // off one millisecond.
    return DateTime(ms_ + static_cast<int64_t>(std::llround(s * 1000.0)));
}

std::string DateTime::ToString() const {
    int y, m, d;
    CivilFromDays(FloorDiv(ms_, MS_PER_DAY), y, m, d);
    std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", y, m, d, Hour(), Minute(), Second());
    // The fraction is left out when zero and otherwise has three digits; Parse accepts both forms.
    if (const int ms = Millisecond(); ms != 0) out += fmt::format(".{:03}", ms);
    return out;
}

}  // namespace notifications
