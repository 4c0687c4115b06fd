/*
 * Reads the steady clock as whole milliseconds and gives times the comparison, equality and hash
 * that boxed values need.
 */
#include "framework/core/timing/MonotonicTime.h"

#include <cmath>

#include "engine/lang/Value.h"
#include "framework/core/timing/SteadyTime.h"

namespace Kestrune::Timing {

MonotonicTime MonotonicTime::now() {
    // Rounding matters: 1001 ms arrives as 1.001 s, and truncating a product just below 1001 would
    // lose a millisecond.
    const auto milliseconds = static_cast<std::int64_t>(std::llround(SteadyTime::Now() * 1000.0));
    return MonotonicTime(Engine::TimeSpan(milliseconds * Engine::TimeSpan::TicksPerMillisecond));
}

Engine::TimeSpan MonotonicTime::TimeUntilNow(MonotonicTime sinceTime) { return now() - sinceTime; }

int MonotonicTime::CompareTo(const Engine::Value& other) const {
    const MonotonicTime time = other.As<MonotonicTime>();
    return timespan < time.timespan ? -1 : (timespan > time.timespan ? 1 : 0);
}

// The type test comes first, so another type gives false instead of a failed cast.
bool MonotonicTime::Equals(const Engine::Value& other) const { return other.Is<MonotonicTime>() && other.As<MonotonicTime>() == *this; }

std::int32_t MonotonicTime::GetHashCode() const {
    const std::int64_t ticks = timespan.Ticks();
    return static_cast<std::int32_t>(ticks) ^ static_cast<std::int32_t>(ticks >> 32);
}

} // namespace Kestrune::Timing
