/*
 * Both conversions go through UnixStartTime: one divides a tick difference by TicksPerSecond,
 * keeping fractions and making earlier dates negative, the other adds the seconds back.
 */
#include "framework/core/timing/UnixTime.h"

#include "engine/lang/TimeSpan.h"

namespace Kestrune::Timing {

UnixTime UnixTime::FromDateTime(Engine::DateTime dateTime) {
    const std::int64_t ticks = dateTime.Ticks() - UnixStartTime().Ticks();
    return UnixTime(static_cast<double>(ticks) / static_cast<double>(Engine::TimeSpan::TicksPerSecond));
}

Engine::DateTime UnixTime::DateTime() const { return UnixStartTime().AddSeconds(secondsSinceStartTime); }

} // namespace Kestrune::Timing
