#pragma once
// C#'s TimeSpan: a signed count of 100-nanosecond ticks. Arithmetic that leaves the 64-bit range
// throws OverflowException, as checked C# arithmetic on TimeSpan does.

#include <compare>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace Engine {

/// A duration in 100-nanosecond ticks (C# `System.TimeSpan`).
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    /// The empty duration.
    static const TimeSpan Zero;
    /// The longest positive duration (10675199.02:48:05.4775807).
    static const TimeSpan MaxValue;
    /// The longest negative duration (-10675199.02:48:05.4775808).
    static const TimeSpan MinValue;

    /// The zero duration.
    constexpr TimeSpan() = default;
    /// A duration of exactly `ticks` ticks.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    /// Hours, minutes and seconds; ArgumentOutOfRangeException when the total does not fit.
    TimeSpan(int hours, int minutes, int seconds);
    /// Days, hours, minutes, seconds and milliseconds; ArgumentOutOfRangeException when the total does not fit.
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    /// A duration of `ticks` ticks.
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    /// Milliseconds to ticks; fractions of a tick are cut toward zero. NaN is an ArgumentException,
    /// out of range an OverflowException.
    static TimeSpan FromMilliseconds(double value);
    /// Seconds to ticks, as FromMilliseconds.
    static TimeSpan FromSeconds(double value);
    /// Minutes to ticks, as FromMilliseconds.
    static TimeSpan FromMinutes(double value);
    /// Hours to ticks, as FromMilliseconds.
    static TimeSpan FromHours(double value);
    /// Days to ticks, as FromMilliseconds.
    static TimeSpan FromDays(double value);

    /// The whole duration in ticks.
    constexpr std::int64_t Ticks() const { return ticks_; }
    /// Whole days (signed, truncated toward zero).
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    /// The hours component, -23 to 23.
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    /// The minutes component, -59 to 59.
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    /// The seconds component, -59 to 59.
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    /// The milliseconds component, -999 to 999.
    constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
    /// The duration in days, with fractions.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    /// The duration in hours, with fractions.
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    /// The duration in minutes, with fractions.
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    /// The duration in seconds, with fractions.
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    /// The duration in milliseconds, with fractions.
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    /// The sum; OverflowException past the range.
    TimeSpan Add(TimeSpan other) const;
    /// The difference; OverflowException past the range.
    TimeSpan Subtract(TimeSpan other) const;
    /// The opposite duration; OverflowException for MinValue.
    TimeSpan Negate() const;
    /// The absolute duration; OverflowException for MinValue.
    TimeSpan Duration() const;
    /// The duration times `factor`, rounded to the nearest tick (ties to even).
    TimeSpan Multiply(double factor) const;
    /// The duration divided by `divisor`, rounded to the nearest tick (ties to even).
    TimeSpan Divide(double divisor) const;
    /// The ratio of two durations.
    constexpr double Divide(TimeSpan divisor) const {
        return static_cast<double>(ticks_) / static_cast<double>(divisor.ticks_);
    }

    /// The constant ("c") text: [-][d.]hh:mm:ss[.fffffff].
    std::string ToString() const;
    /// The text in a standard ("c", "t", "T", "g", "G") or custom ("hh\\:mm\\:ss", "%d") format.
    /// An unusable format throws FormatException.
    std::string ToString(std::string_view format) const;

    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
    friend TimeSpan operator-(TimeSpan a) { return a.Negate(); }
    friend constexpr TimeSpan operator+(TimeSpan a) { return a; }
    friend TimeSpan operator*(TimeSpan a, double factor) { return a.Multiply(factor); }
    friend TimeSpan operator*(double factor, TimeSpan a) { return a.Multiply(factor); }
    friend TimeSpan operator/(TimeSpan a, double divisor) { return a.Divide(divisor); }
    friend constexpr double operator/(TimeSpan a, TimeSpan b) { return a.Divide(b); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }

private:
    std::int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{std::numeric_limits<std::int64_t>::max()};
inline constexpr TimeSpan TimeSpan::MinValue{std::numeric_limits<std::int64_t>::min()};

} // namespace Engine
