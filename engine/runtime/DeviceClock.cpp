/*
 * Serves wall and boot time either from the system or from two tick counters in memory, chosen by
 * virtual_. The Use methods switch the mode and the source of DateTime's clock together. Advance
 * and SetUtcNow change the counters and throw in system mode.
 */
#include "engine/runtime/DeviceClock.h"

#include <time.h>

#include <cmath>

#include "engine/lang/Exception.h"

namespace Engine {

namespace {

std::int64_t SystemBootTicks() {
    timespec now{};
    // CLOCK_BOOTTIME counts the time the system was suspended, as the platform's elapsed real time does.
    clock_gettime(CLOCK_BOOTTIME, &now);
    // A tick is 100 ns: 2 s and 1,550 ns give 2 * TicksPerSecond + 15, the rest being cut off.
    return static_cast<std::int64_t>(now.tv_sec) * TimeSpan::TicksPerSecond + now.tv_nsec / 100;
}

// Rounds to the nearest tick, so 1/60 s becomes 166,667 ticks rather than 166,666.
std::int64_t SecondsToTicks(double seconds) {
    return static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(TimeSpan::TicksPerSecond)));
}

} // namespace

DateTime DeviceClock::DefaultVirtualUtc() { return DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc); }

DateTime DeviceClock::UtcNow() {
    return DateTime(virtual_ ? utcTicks_ : DateTime::SystemUtcTicks(), DateTimeKind::Utc);
}

double DeviceClock::SecondsSinceBoot() {
    const std::int64_t ticks = virtual_ ? bootTicks_ : SystemBootTicks();
    return static_cast<double>(ticks) / static_cast<double>(TimeSpan::TicksPerSecond);
}

std::int64_t DeviceClock::ElapsedRealtimeMilliseconds() {
    return (virtual_ ? bootTicks_ : SystemBootTicks()) / TimeSpan::TicksPerMillisecond;
}

void DeviceClock::UseSystemClocks() {
    virtual_ = false;
    DateTime::SetUtcClock({});
}

void DeviceClock::UseVirtualClocks(DateTime utcNow, double secondsSinceBoot) {
    if (!std::isfinite(secondsSinceBoot) || secondsSinceBoot < 0.0)
        throw ArgumentOutOfRangeException("secondsSinceBoot", "The boot clock reads a finite number of seconds, 0 or more.");
    virtual_ = true;
    utcTicks_ = utcNow.Ticks();
    bootTicks_ = SecondsToTicks(secondsSinceBoot);
    // The function reads utcTicks_ at each call, so later changes by Advance and SetUtcNow show
    // without setting it again.
    DateTime::SetUtcClock([] { return utcTicks_; });
}

void DeviceClock::Advance(double seconds) {
    RequireVirtual();
    if (!std::isfinite(seconds) || seconds < 0.0)
        throw ArgumentOutOfRangeException("seconds", "The clocks move on by a finite number of seconds, 0 or more.");
    const std::int64_t ticks = SecondsToTicks(seconds);
    // Compares with the room left instead of the sum, which could overflow; the wall clock stops
    // at MaxTicks.
    utcTicks_ = ticks > DateTime::MaxTicks - utcTicks_ ? DateTime::MaxTicks : utcTicks_ + ticks;
    bootTicks_ += ticks;
}

void DeviceClock::SetUtcNow(DateTime utcNow) {
    RequireVirtual();
    utcTicks_ = utcNow.Ticks();
}

void DeviceClock::RequireVirtual() {
    if (!virtual_) throw InvalidOperationException("The device clocks are not virtual.");
}

} // namespace Engine
