/*
 * Blends two end points and their tangents into a position or a tangent, without any stored state.
 */
#include "framework/services/maths/SplineHelper.h"

#include "engine/math/Mathf.h"

namespace Kestrune::Maths {

Engine::Vector3 SplineHelper::Hermite::CalculateValue(const Engine::Vector3& p0, const Engine::Vector3& m0, const Engine::Vector3& p1,
                                                      const Engine::Vector3& m1, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t = 0 only h00 is 1, at t = 1 only h01; at 0.5 the weights are 0.5, 0.125, 0.5 and
    // -0.125.
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h11 = t3 - t2;
    return h00 * p0 + h10 * m0 + h01 * p1 + h11 * m1;
}

Engine::Vector3 SplineHelper::Hermite::CalculateGradient(const Engine::Vector3& /*p0*/, const Engine::Vector3& m0,
                                                         const Engine::Vector3& /*p1*/, const Engine::Vector3& m1, float t) {
    // Tangents 2 and 4 at t = 0.25 give 2.5; outside 0..1 the nearer end's tangent holds.
    return m0 + (m1 - m0) * Engine::Mathf::Clamp01(t);
}

} // namespace Kestrune::Maths
