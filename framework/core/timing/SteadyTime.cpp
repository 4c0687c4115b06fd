/*
 * Turns the device clock's whole milliseconds into seconds, 1500 into 1.5, binding the clock
 * function on first use.
 */
#include "framework/core/timing/SteadyTime.h"

#include "engine/runtime/DeviceClock.h"

namespace Kestrune {

double SteadyTime::GetSteadyTimeNow() {
    if (AndroidSystemClock == nullptr) AndroidSystemClock = &Engine::DeviceClock::ElapsedRealtimeMilliseconds;
    return static_cast<double>(AndroidSystemClock()) / 1000.0;
}

} // namespace Kestrune
