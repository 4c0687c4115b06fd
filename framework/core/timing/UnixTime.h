#pragma once

#include "engine/lang/DateTime.h"

namespace Kestrune::Timing {

/// A point on the wall clock in seconds since 1970-01-01 00:00:00 UTC.
class UnixTime {
public:
    /// 1970-01-01 00:00:00 UTC.
    static Engine::DateTime UnixStartTime() { return Engine::DateTime(1970, 1, 1, 0, 0, 0, Engine::DateTimeKind::Utc); }

    /// The start time itself.
    UnixTime() = default;
    /// That many seconds after the start time.
    explicit UnixTime(double seconds) : secondsSinceStartTime(seconds) {}

    /// That many seconds after the start time.
    static UnixTime FromSeconds(double seconds) { return UnixTime(seconds); }
    /// The seconds from the start time to `dateTime`, whatever its kind.
    static UnixTime FromDateTime(Engine::DateTime dateTime);

    /// The start time plus the seconds, as a UTC date and time.
    Engine::DateTime DateTime() const;
    /// The seconds since the start time.
    double TotalSeconds() const { return secondsSinceStartTime; }

    double secondsSinceStartTime = 0.0;
};

} // namespace Kestrune::Timing
