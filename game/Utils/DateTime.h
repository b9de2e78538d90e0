#pragma once
// A calendar date and time of day in 100-nanosecond ticks from 0001-01-01 00:00, with the kind of
// clock it was read on. Two values are equal when their ticks are, whatever their kinds.
#include <compare>
#include <cstdint>
#include <string>

namespace game {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
const char* ToString(DateTimeKind kind);

class DateTime {
public:
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_DAY = 864'000'000'000;
    static constexpr int64_t MIN_TICKS = 0;
    // 9999-12-31 23:59:59.9999999
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;
    // 1970-01-01 00:00
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    // 0001-01-01 00:00, unspecified kind.
    constexpr DateTime() = default;
    // Ticks outside [MIN_TICKS, MAX_TICKS] raise an argument-out-of-range error ("ticks").
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // A date that does not exist raises an argument-out-of-range error.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime UtcNow();
    static DateTime Now();
    // The instant `seconds` after 1970-01-01 00:00 UTC, of UTC kind; a count outside the
    // representable years raises an argument-out-of-range error ("seconds").
    static DateTime FromUnixTimeSeconds(int64_t seconds);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    DateTime AddTicks(int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;

    // UTC values stay as they are; local and unspecified ones are read as the device's local time.
    DateTime ToUniversalTime() const;
    // Unspecified values are taken as UTC, as the platform does.
    DateTime ToLocalTime() const;
    // Whole seconds since 1970-01-01 00:00 UTC, rounded down.
    int64_t ToUnixTimeSeconds() const;

    // "2024-03-05T07:08:09.1000000", with a trailing "Z" for UTC.
    std::string ToString() const;

    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace game
