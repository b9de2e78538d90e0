#pragma once
// A local wall-clock date and time to the millisecond, without a time zone, as the phone's
// notification service and the game's planner see "now". Plain value; ordered and comparable.
#include <cstdint>
#include <optional>
#include <string>

namespace notifications {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
const char* ToString(DayOfWeek d);

class DateTime {
public:
    DateTime() = default;
    // Fields out of range roll over (month 13 is January of the next year, hour 25 the next day).
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    // The system clock, in the machine's local time.
    static DateTime Now();
    // "2024-05-01T09:30:00" with optional ".mmm"; a space may stand for the "T". Null when malformed.
    static std::optional<DateTime> Parse(const std::string& text);
    static DateTime FromUnixMilliseconds(int64_t ms) { return DateTime(ms); }

    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    DayOfWeek GetDayOfWeek() const;

    DateTime AddMilliseconds(int64_t ms) const { return DateTime(ms_ + ms); }
    DateTime AddSeconds(double s) const;
    DateTime AddHours(double h) const { return AddSeconds(h * 3600.0); }
    DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }
    // Seconds from `other` to this.
    double SecondsSince(const DateTime& other) const { return static_cast<double>(ms_ - other.ms_) / 1000.0; }

    // "2024-05-01T09:30:00", with ".mmm" when the milliseconds are not 0.
    std::string ToString() const;
    int64_t UnixMilliseconds() const { return ms_; }

    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(int64_t ms) : ms_(ms) {}
    int64_t ms_ = 0;  // milliseconds since 1970-01-01 00:00 of the same wall clock
};

}  // namespace notifications
