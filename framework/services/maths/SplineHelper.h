#pragma once

#include "engine/math/Vector3.h"

namespace Kestrune::Maths {

/// Spline formulas (static).
class SplineHelper {
public:
    SplineHelper() = delete;

    /// The cubic Hermite formulas; p0 and p1 are the end points, m0 and m1 their tangents, t is not limited.
    class Hermite {
    public:
        Hermite() = delete;

        /// h00 p0 + h10 m0 + h01 p1 + h11 m1.
        static Engine::Vector3 CalculateValue(const Engine::Vector3& p0, const Engine::Vector3& m0, const Engine::Vector3& p1,
                                              const Engine::Vector3& m1, float t);
        /// The tangent interpolated linearly between the ends, t limited to 0..1: not the curve's
        /// derivative, and independent of the end points.
        static Engine::Vector3 CalculateGradient(const Engine::Vector3& p0, const Engine::Vector3& m0, const Engine::Vector3& p1,
                                                 const Engine::Vector3& m1, float t);
    };
};

} // namespace Kestrune::Maths
