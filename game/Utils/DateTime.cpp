/*
 * Implements date arithmetic on a single 64-bit tick count. Calendar fields are derived from the
 * ticks on demand through CivilOf, and TicksOfDate goes the other way. Conversions between UTC and
 * local time pass through the C time functions, which work in whole seconds, so the part below a
 * second is split off before and added back after. Results are range-checked on construction,
 * which keeps the stored ticks between MIN_TICKS and MAX_TICKS.
 */
#include "game/Utils/DateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/engine/Errors.h"

namespace game {

namespace {

// 719162 days, the offset between day 0 of the ticks and day 0 of std::chrono::sys_days.
constexpr int64_t DAYS_TO_UNIX_EPOCH = DateTime::UNIX_EPOCH_TICKS / DateTime::TICKS_PER_DAY;

// Rounds towards minus infinity, where plain division rounds towards zero: -15 by 10 gives -2, not
// -1. Needed for instants before 1970, whose distance from the epoch is negative.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Expects ticks of 0 or more, for which plain division already rounds down to the start of the
// day.
std::chrono::year_month_day CivilOf(int64_t ticks) {
    const int64_t days = ticks / DateTime::TICKS_PER_DAY - DAYS_TO_UNIX_EPOCH;
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days}}};
}

int64_t TicksOfDate(int year, int month, int day) {
    using namespace std::chrono;
    const year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                             std::chrono::day{static_cast<unsigned>(day)}};
    // ok() turns down dates such as 30 February; the year is tested separately because std::chrono
    // accepts years outside 1 to 9999.
    if (year < 1 || year > 9999 || !ymd.ok())
        throw engine::ArgumentOutOfRangeException(
            {}, "Year, Month, and Day parameters describe an un-representable DateTime.");
    const int64_t days = sys_days{ymd}.time_since_epoch().count() + DAYS_TO_UNIX_EPOCH;
    return days * DateTime::TICKS_PER_DAY;
}

// Wall-clock parts of `ticks`, for the C time functions.
std::tm TmOf(int64_t ticks) {
    const auto ymd = CivilOf(ticks);
    const int64_t inDay = (ticks % DateTime::TICKS_PER_DAY) / DateTime::TICKS_PER_SECOND;
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0.
    tm.tm_year = static_cast<int>(ymd.year()) - 1900;
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    tm.tm_hour = static_cast<int>(inDay / 3600);
    tm.tm_min = static_cast<int>(inDay / 60 % 60);
    tm.tm_sec = static_cast<int>(inDay % 60);
    // A negative value lets mktime work out whether daylight saving time applies to this date.
    tm.tm_isdst = -1;
    return tm;
}

// Returns its argument, so the check can sit inside an initialiser or an expression.
int64_t CheckedTicks(int64_t ticks, const char* param) {
    if (ticks < DateTime::MIN_TICKS || ticks > DateTime::MAX_TICKS)
        throw engine::ArgumentOutOfRangeException(param,
                                                  "Ticks must be between DateTime.MinValue.Ticks and "
                                                  "DateTime.MaxValue.Ticks.");
    return ticks;
}

}  // namespace

const char* ToString(DateTimeKind kind) {
    switch (kind) {
        case DateTimeKind::Unspecified:
            return "Unspecified";
        case DateTimeKind::Utc:
            return "Utc";
        case DateTimeKind::Local:
            return "Local";
    }
    return "Unspecified";
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(CheckedTicks(ticks, "ticks")), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw engine::ArgumentOutOfRangeException({},
                                                  "Hour, Minute, and Second parameters describe an "
                                                  "un-representable DateTime.");
    if (millisecond < 0 || millisecond > 999) throw engine::ArgumentOutOfRangeException("millisecond");
    // 60LL makes the sum 64-bit before it is scaled to ticks, which would overflow an int.
    // 07:08:09 becomes 25689 seconds, or 256,890,000,000 ticks.
    ticks_ = TicksOfDate(year, month, day) + ((hour * 60LL + minute) * 60 + second) * TICKS_PER_SECOND +
             millisecond * TICKS_PER_MILLISECOND;
}

DateTime DateTime::UtcNow() {
    using namespace std::chrono;
    const int64_t sinceEpoch = duration_cast<duration<int64_t, std::ratio<1, TICKS_PER_SECOND>>>(
                                   system_clock::now().time_since_epoch())
                                   .count();
    return DateTime(UNIX_EPOCH_TICKS + sinceEpoch, DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    constexpr int64_t MIN_SECONDS = -UNIX_EPOCH_TICKS / TICKS_PER_SECOND;
    constexpr int64_t MAX_SECONDS = (MAX_TICKS - UNIX_EPOCH_TICKS) / TICKS_PER_SECOND;
    // Tested before the multiplication below, so that a huge count is reported as an error instead
    // of overflowing.
    if (seconds < MIN_SECONDS || seconds > MAX_SECONDS)
        throw engine::ArgumentOutOfRangeException(
            "seconds",
            fmt::format("Valid values are between {} and {}, inclusive.", MIN_SECONDS, MAX_SECONDS));
    return DateTime(UNIX_EPOCH_TICKS + seconds * TICKS_PER_SECOND, DateTimeKind::Utc);
}

int DateTime::Year() const {
    return static_cast<int>(CivilOf(ticks_).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilOf(ticks_).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilOf(ticks_).day()));
}
int DateTime::Hour() const {
    return static_cast<int>(ticks_ % TICKS_PER_DAY / (3600 * TICKS_PER_SECOND));
}
// Minutes since tick 0 modulo 60 are enough, since tick 0 is a midnight and a day is a whole
// number of hours. Second and Millisecond work the same way.
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / (60 * TICKS_PER_SECOND) % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TICKS_PER_SECOND % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / TICKS_PER_MILLISECOND % 1000);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compares against a bound shifted by the offset rather than forming the sum first, so a sum
    // beyond the range is refused before it is computed. The result keeps this value's kind.
    if ((ticks > 0 && ticks_ > MAX_TICKS - ticks) || (ticks < 0 && ticks_ < MIN_TICKS - ticks))
        throw engine::ArgumentOutOfRangeException(
            "value", "The added or subtracted value results in an un-representable DateTime.");
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest tick, so 0.1 becomes 1,000,000 ticks even though 0.1 has no exact
    // binary form.
    const double ticks = std::round(seconds * static_cast<double>(TICKS_PER_SECOND));
    // Written as a negated comparison so that NaN fails it too; converting NaN or an oversized
    // double to int64_t is undefined.
    if (!(std::fabs(ticks) <= static_cast<double>(MAX_TICKS)))
        throw engine::ArgumentOutOfRangeException(
            "value", "The added or subtracted value results in an un-representable DateTime.");
    return AddTicks(static_cast<int64_t>(ticks));
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    std::tm tm = TmOf(ticks_);
    const std::time_t t = std::mktime(&tm);
    // std::tm holds whole seconds, so the ticks below a second are carried past mktime and added
    // back.
    const int64_t fraction = ticks_ % TICKS_PER_SECOND;
    return DateTime(
        CheckedTicks(UNIX_EPOCH_TICKS + static_cast<int64_t>(t) * TICKS_PER_SECOND + fraction, "ticks"),
        DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    const int64_t fromEpoch = ticks_ - UNIX_EPOCH_TICKS;
    // Rounding down keeps the fraction at 0 or more: half a second before 1970 gives t = -1 and a
    // fraction of 5,000,000 ticks.
    const std::time_t t = static_cast<std::time_t>(FloorDiv(fromEpoch, TICKS_PER_SECOND));
    const int64_t fraction = fromEpoch - static_cast<int64_t>(t) * TICKS_PER_SECOND;
    std::tm tm{};
    localtime_r(&t, &tm);
    const int64_t ticks = TicksOfDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) +
                          ((tm.tm_hour * 60LL + tm.tm_min) * 60 + tm.tm_sec) * TICKS_PER_SECOND + fraction;
    return DateTime(CheckedTicks(ticks, "ticks"), DateTimeKind::Local);
}

// Goes through ToUniversalTime, so an unspecified value counts as local time here, whereas
// ToLocalTime takes it as UTC.
int64_t DateTime::ToUnixTimeSeconds() const {
    return FloorDiv(ToUniversalTime().ticks_ - UNIX_EPOCH_TICKS, TICKS_PER_SECOND);
}

std::string DateTime::ToString() const {
    // Seven fraction digits show a tick exactly. Local and unspecified values print alike, so the
    // text does not tell these two kinds apart.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", Year(), Month(), Day(), Hour(),
                       Minute(), Second(), ticks_ % TICKS_PER_SECOND, kind_ == DateTimeKind::Utc ? "Z" : "");
}

}  // namespace game
