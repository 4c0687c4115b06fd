/*
 * Steps a value linearly toward its target and runs the completion event whenever an Update ends
 * on it, so the owner has to drop a landed transition.
 */
#include "framework/services/audio/ParameterTransition.h"

#include <cmath>
#include <utility>

namespace Kestrune::AudioManagement {

ParameterTransition::ParameterTransition(float setStartValue, float setTargetValue, float transitionDeltaPerSecond, Engine::Action<> setOnComplete)
    : deltaPerSecond(transitionDeltaPerSecond), targetValue(setTargetValue), currentValue_(setStartValue) {
    if (setOnComplete) onComplete += std::move(setOnComplete);
}

bool ParameterTransition::Update(float timeStep) {
    const float step = deltaPerSecond * timeStep;
    const float remaining = targetValue - currentValue_;
    // From -80 to 0 at 40 per second in steps of 0.5 s, the value goes -60, -40, -20; then the
    // rest of 20 equals the step and it lands on 0. Assigning the target makes the exact
    // comparison below hold.
    if (std::fabs(remaining) <= step)
        currentValue_ = targetValue;
    else if (step > 0.0f)
        currentValue_ += remaining > 0.0f ? step : -step;
    if (currentValue_ != targetValue) return false;
    onComplete();
    return true;
}

} // namespace Kestrune::AudioManagement
