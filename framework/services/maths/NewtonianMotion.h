#pragma once
// Constant-acceleration motion. The final position is integrated in whole steps of 0.1 seconds:
// the first step always moves by the initial velocity (even for a time of 0), and a final partial
// step counts as a whole one.

#include "engine/math/Vector3.h"

namespace Kestrune::Maths {

/// See the top of this header (static).
class NewtonianMotion {
public:
    NewtonianMotion() = delete;

    /// distance / initialVelocity for zero acceleration; NotImplementedException for any other.
    static float CalculateTime(float initialVelocity, float distance, float acceleration);
    /// The start speed that covers the distance in that time: distance / time - acceleration * time / 2.
    static float CalculateInitialVelocity(float distance, float acceleration, float time);
    /// The same per component.
    static Engine::Vector3 CalculateInitialVelocity(const Engine::Vector3& distance, const Engine::Vector3& acceleration, float time);
    static Engine::Vector3 CalculateFinalPosition(const Engine::Vector3& initialPosition, const Engine::Vector3& initialVelocity,
                                                  const Engine::Vector3& acceleration, float time);
    /// One debug line from the start to the final position, default colour, one frame.
    static void DebugRender(const Engine::Vector3& initialPosition, const Engine::Vector3& initialVelocity,
                            const Engine::Vector3& acceleration, float time);
};

} // namespace Kestrune::Maths
