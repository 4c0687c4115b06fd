/*
 * Answers game code from one static record, which Application, the befriended class, may write
 * directly. While a physics step is flagged, the scaled delta and time switch to their fixed
 * counterparts; the real-time getters skip the record's frame values and read the boot clock at
 * each call. The setters check before they store, so a refused value leaves the old setting in
 * force.
 */
#include "engine/runtime/Time.h"

#include <cmath>

#include "engine/lang/Exception.h"
#include "engine/runtime/DeviceClock.h"

namespace Engine {

Time::State Time::state_;

float Time::deltaTime() { return state_.inFixedStep ? state_.fixedDeltaTime : state_.deltaTime; }
float Time::unscaledDeltaTime() { return state_.unscaledDeltaTime; }
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return state_.inFixedStep ? state_.fixedTime : state_.time; }
float Time::unscaledTime() { return static_cast<float>(state_.unscaledTime); }
double Time::unscaledTimeAsDouble() { return state_.unscaledTime; }
float Time::timeScale() { return state_.timeScale; }
std::int32_t Time::frameCount() { return state_.frameCount; }
float Time::fixedDeltaTime() { return state_.fixedDeltaTime; }
float Time::fixedTime() { return static_cast<float>(state_.fixedTime); }
float Time::maximumDeltaTime() { return state_.maximumDeltaTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
// Subtracted in double: the float version narrows only the difference, so a long device uptime
// costs it no precision.
double Time::realtimeSinceStartupAsDouble() { return DeviceClock::SecondsSinceBoot() - state_.startBootSeconds; }
bool Time::inFixedTimeStep() { return state_.inFixedStep; }

void Time::SetTimeScale(float value) {
    // NaN < 0 is false, so the comparison alone would let NaN through.
    if (!std::isfinite(value) || value < 0.0f)
        throw ArgumentOutOfRangeException("value", "The time scale must be a finite number, 0 or more.");
    state_.timeScale = value;
}

void Time::SetFixedDeltaTime(float value) {
    if (!std::isfinite(value) || value <= 0.0f)
        throw ArgumentOutOfRangeException("value", "The physics step must be a finite number of seconds above 0.");
    state_.fixedDeltaTime = value;
}

void Time::SetMaximumDeltaTime(float value) {
    if (!std::isfinite(value) || value <= 0.0f)
        throw ArgumentOutOfRangeException("value", "The maximum frame time must be a finite number of seconds above 0.");
    state_.maximumDeltaTime = value;
}

} // namespace Engine
