#pragma once

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"

namespace Kestrune::AudioManagement {

/// A linear move of one mixer parameter toward a target at a constant rate (units per second).
class ParameterTransition {
public:
    ParameterTransition(float setStartValue, float setTargetValue, float transitionDeltaPerSecond, Engine::Action<> setOnComplete);

    /// Moves toward the target by at most `deltaPerSecond` x `timeStep`; lands exactly on it when the
    /// rest is not more than that, then runs `onComplete`. True once the target is reached.
    bool Update(float timeStep);

    float CurrentValue() const { return currentValue_; }

    float deltaPerSecond;
    float targetValue;
    Engine::Event<> onComplete;

private:
    float currentValue_;
};

} // namespace Kestrune::AudioManagement
