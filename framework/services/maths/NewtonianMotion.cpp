/*
 * Relates distance, speed, acceleration and time. The time and start speed come from closed
 * formulas, while the final position is stepped, so the two need not agree exactly under
 * acceleration.
 */
#include "framework/services/maths/NewtonianMotion.h"

#include "engine/lang/Exception.h"
#include "framework/core/utilities/DebugHelper.h"

namespace Kestrune::Maths {

namespace {

constexpr float kStep = 0.1f;

} // namespace

float NewtonianMotion::CalculateTime(float initialVelocity, float distance, float acceleration) {
    if (acceleration != 0.0f) throw Engine::NotImplementedException();
    return distance / initialVelocity;
}

// Solves distance = v * time + acceleration * time² / 2 for v: distance 10, acceleration 2 and
// time 2 give 5 - 2 = 3.
float NewtonianMotion::CalculateInitialVelocity(float distance, float acceleration, float time) {
    return distance / time - 0.5f * acceleration * time;
}

Engine::Vector3 NewtonianMotion::CalculateInitialVelocity(const Engine::Vector3& distance, const Engine::Vector3& acceleration, float time) {
    return {CalculateInitialVelocity(distance.x, acceleration.x, time), CalculateInitialVelocity(distance.y, acceleration.y, time),
            CalculateInitialVelocity(distance.z, acceleration.z, time)};
}

Engine::Vector3 NewtonianMotion::CalculateFinalPosition(const Engine::Vector3& initialPosition, const Engine::Vector3& initialVelocity,
                                                        const Engine::Vector3& acceleration, float time) {
    Engine::Vector3 position = initialPosition + initialVelocity * kStep;
    Engine::Vector3 velocity = initialVelocity;
    float remaining = time;
    // The first step is already in position, so a time of 0.25 runs the loop twice (0.25, then
    // 0.15 remaining) and moves three steps in all. Velocity changes before position, so each step
    // here uses its updated speed.
    while (remaining > kStep) {
        velocity += acceleration * kStep;
        remaining -= kStep;
        position += velocity * kStep;
    }
    return position;
}

void NewtonianMotion::DebugRender(const Engine::Vector3& initialPosition, const Engine::Vector3& initialVelocity,
                                  const Engine::Vector3& acceleration, float time) {
    DebugHelper::DrawLine(initialPosition, CalculateFinalPosition(initialPosition, initialVelocity, acceleration, time));
}

} // namespace Kestrune::Maths
