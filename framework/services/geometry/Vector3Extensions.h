#pragma once

#include "engine/math/Vector3.h"

namespace Kestrune {

/// Extension functions on 3D vectors (static).
class Vector3Extensions {
public:
    Vector3Extensions() = delete;

    /// Where `value`, projected onto the line through a and b, lies: 0 at a, 1 at b, not limited.
    /// For a = b the divisor is zero (not a number or infinite).
    static float InverseLerp(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& value);
    /// Each component pair approximately equal in the engine's sense (Mathf::Approximately).
    static bool Approximately(const Engine::Vector3& a, const Engine::Vector3& b);
};

} // namespace Kestrune
