#pragma once
// C#'s DateTime: 100-nanosecond ticks since 0001-01-01 00:00:00 in the proleptic Gregorian
// calendar, plus a kind. Comparisons look at the ticks only, as in C#. Conversions between UTC and
// local time use the machine's zone (the TZ environment variable, else the system's), and the
// current time comes from a replaceable clock so the engine can run on a virtual one.

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/lang/TimeSpan.h"

namespace Engine {

/// Whether a DateTime is in universal time, local time, or neither said.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// The day of the week, Sunday first, with C#'s values.
enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

/// A calendar date and time of day (C# `System.DateTime`).
class DateTime {
public:
    /// The ticks of 9999-12-31 23:59:59.9999999.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    /// The ticks of 1970-01-01 00:00:00.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    /// 0001-01-01 00:00:00, unspecified kind.
    static const DateTime MinValue;
    /// 9999-12-31 23:59:59.9999999, unspecified kind.
    static const DateTime MaxValue;
    /// 1970-01-01 00:00:00 UTC.
    static const DateTime UnixEpoch;

    /// The clock behind UtcNow: returns the current UTC time in ticks.
    using UtcClock = std::function<std::int64_t()>;

    /// MinValue.
    constexpr DateTime() = default;
    /// A date from ticks; ArgumentOutOfRangeException outside MinValue..MaxValue.
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks), kind_(kind) {
        if (ticks < 0 || ticks > MaxTicks)
            ThrowOutOfRange("ticks", "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
        CheckKind(kind);
    }
    /// Midnight of a date; ArgumentOutOfRangeException for an impossible date.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    /// A date and time; ArgumentOutOfRangeException for impossible components.
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    /// A date and time with milliseconds; ArgumentOutOfRangeException for impossible components.
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// Ticks since 0001-01-01 00:00:00.
    constexpr std::int64_t Ticks() const { return ticks_; }
    /// Universal, local or unspecified.
    constexpr DateTimeKind Kind() const { return kind_; }
    /// The year, 1 to 9999.
    int Year() const;
    /// The month, 1 to 12.
    int Month() const;
    /// The day of the month, 1 to 31.
    int Day() const;
    /// The hour, 0 to 23.
    constexpr int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    /// The minute, 0 to 59.
    constexpr int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    /// The second, 0 to 59.
    constexpr int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    /// The millisecond, 0 to 999.
    constexpr int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    /// The day of the week.
    constexpr Engine::DayOfWeek DayOfWeek() const {
        return static_cast<Engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
    }
    /// The day of the year, 1 to 366.
    int DayOfYear() const;
    /// Midnight of the same day, same kind.
    constexpr DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    /// The time since midnight.
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    /// Adds a duration; ArgumentOutOfRangeException when the result is outside MinValue..MaxValue.
    DateTime Add(TimeSpan value) const;
    /// Subtracts a duration; ArgumentOutOfRangeException when the result is outside the range.
    DateTime Subtract(TimeSpan value) const;
    /// The duration from `other` to this date (kinds are not looked at).
    constexpr TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    /// Adds ticks; ArgumentOutOfRangeException when the result is outside the range.
    DateTime AddTicks(std::int64_t value) const;
    /// Adds milliseconds, to the tick (fractions of a tick cut toward zero).
    DateTime AddMilliseconds(double value) const;
    /// Adds seconds, to the tick.
    DateTime AddSeconds(double value) const;
    /// Adds minutes, to the tick.
    DateTime AddMinutes(double value) const;
    /// Adds hours, to the tick.
    DateTime AddHours(double value) const;
    /// Adds days, to the tick.
    DateTime AddDays(double value) const;
    /// Adds calendar months; the day is clamped to the new month's length (Jan 31 + 1 = Feb 28/29).
    DateTime AddMonths(int months) const;
    /// Adds calendar years; Feb 29 becomes Feb 28 in a common year.
    DateTime AddYears(int value) const;

    /// The same instant in UTC; an unspecified date is taken as local time.
    DateTime ToUniversalTime() const;
    /// The same instant in local time; an unspecified date is taken as UTC.
    DateTime ToLocalTime() const;
    /// The same ticks with another kind.
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    /// The current UTC time, from the clock set by SetUtcClock (the system clock by default).
    static DateTime UtcNow();
    /// The current local time.
    static DateTime Now();
    /// Midnight of the current local day.
    static DateTime Today();
    /// Replaces the clock behind UtcNow, Now and Today; an empty function restores the system clock.
    static void SetUtcClock(UtcClock clock);
    /// The system clock in UTC ticks.
    static std::int64_t SystemUtcTicks();

    /// Whole seconds since 1970-01-01 UTC, rounded toward MinValue; as C#'s `DateTimeOffset(value)`,
    /// a local or unspecified date is first taken as local time.
    static std::int64_t ToUnixTimeSeconds(DateTime value);
    /// Whole milliseconds since 1970-01-01 UTC, rounded toward MinValue; kinds as ToUnixTimeSeconds.
    static std::int64_t ToUnixTimeMilliseconds(DateTime value);
    /// The UTC date `seconds` after 1970-01-01; ArgumentOutOfRangeException outside years 1..9999.
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    /// The UTC date `milliseconds` after 1970-01-01; ArgumentOutOfRangeException outside years 1..9999.
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);

    /// Whether a year (1 to 9999) has a February 29.
    static bool IsLeapYear(int year);
    /// The days of a month (1 to 12) in a year (1 to 9999).
    static int DaysInMonth(int year, int month);

    /// The invariant culture's general text: "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    /// The text in a standard format ("o", "s", "u", "d", "G", ...) or a custom pattern
    /// ("yyyy-MM-dd HH:mm:ss.fff") of the invariant culture; FormatException for an unusable one.
    std::string ToString(std::string_view format) const;

    /// Reads the ISO 8601 forms: "yyyy-MM-dd", and "yyyy-MM-ddTHH:mm[:ss[.fffffff]]" (or with a space
    /// before the time) with an optional "Z" or "+hh:mm" suffix. Kinds round-trip as C# does with
    /// DateTimeStyles.RoundtripKind: "Z" gives Utc, an offset gives Local (converted), none Unspecified.
    static bool TryParse(std::string_view text, DateTime& result);
    /// TryParse that throws FormatException on failure.
    static DateTime Parse(std::string_view text);

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }

private:
    [[noreturn]] static void ThrowOutOfRange(const char* paramName, const char* message);
    static constexpr void CheckKind(DateTimeKind kind) {
        if (kind != DateTimeKind::Unspecified && kind != DateTimeKind::Utc && kind != DateTimeKind::Local)
            ThrowInvalidKind();
    }
    [[noreturn]] static void ThrowInvalidKind();

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks};
inline constexpr DateTime DateTime::UnixEpoch{DateTime::UnixEpochTicks, DateTimeKind::Utc};

} // namespace Engine
