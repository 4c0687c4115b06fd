#pragma once
// A point on the steady clock (SteadyTime) as a time span since the clock's origin. Times read
// with now() are whole milliseconds, so two readings within one millisecond are equal.

#include <compare>
#include <cstdint>
#include <string>

#include "engine/lang/TimeSpan.h"
#include "framework/core/timing/UnixTime.h"

namespace Engine {
class Value;
}

namespace Kestrune::Timing {

/// A point on the steady clock (see the top of this header).
class MonotonicTime {
public:
    /// Conversions between a time and its ticks.
    class Manipulator {
    public:
        Manipulator() = delete;
        /// The time's ticks since the steady clock's origin.
        static std::int64_t GetTicks(MonotonicTime time) { return time.timespan.Ticks(); }
        /// The time that many ticks after the origin.
        static MonotonicTime FromTicks(std::int64_t ticks) { return MonotonicTime(Engine::TimeSpan(ticks)); }
    };

    /// A diagnostic view of a time.
    class DebugInfo {
    public:
        /// Shows that time.
        explicit DebugInfo(MonotonicTime time) : now(time.timespan.ToString()) {}
        /// The time span's text.
        std::string now;
    };

    /// The origin.
    MonotonicTime() = default;
    /// That time span after the origin.
    explicit MonotonicTime(Engine::TimeSpan timespan) : timespan(timespan) {}
    MonotonicTime(const MonotonicTime& other) = default;
    MonotonicTime& operator=(const MonotonicTime& other) = default;

    /// The current steady time, to the nearest whole millisecond.
    static MonotonicTime now();
    /// now() minus `sinceTime`.
    static Engine::TimeSpan TimeUntilNow(MonotonicTime sinceTime);

    /// The time later by `duration`.
    MonotonicTime Add(Engine::TimeSpan duration) const { return MonotonicTime(timespan + duration); }
    /// The time earlier by `duration`.
    MonotonicTime Subtract(Engine::TimeSpan duration) const { return MonotonicTime(timespan - duration); }
    /// This time minus `sinceTime` (negative when `sinceTime` is later).
    Engine::TimeSpan TimeSince(MonotonicTime sinceTime) const { return timespan - sinceTime.timespan; }
    /// A Unix time of this time's total seconds (the origin is not changed).
    UnixTime ToUnix() const { return UnixTime(timespan.TotalSeconds()); }

    /// C# `CompareTo(object)`: InvalidCastException unless `other` boxes a MonotonicTime.
    int CompareTo(const Engine::Value& other) const;
    /// Whether `other` boxes a MonotonicTime at the same point.
    bool Equals(const Engine::Value& other) const;
    /// The time span's hash.
    std::int32_t GetHashCode() const;
    /// The time span's text ("[-][d.]hh:mm:ss[.fffffff]").
    std::string ToString() const { return timespan.ToString(); }

    friend Engine::TimeSpan operator-(MonotonicTime a, MonotonicTime b) { return a.timespan - b.timespan; }
    friend bool operator==(MonotonicTime a, MonotonicTime b) { return a.timespan == b.timespan; }
    friend auto operator<=>(MonotonicTime a, MonotonicTime b) { return a.timespan <=> b.timespan; }

    /// The time span since the steady clock's origin.
    Engine::TimeSpan timespan;
};

} // namespace Kestrune::Timing
