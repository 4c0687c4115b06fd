/*
 * Compares and measures vectors with plain component and dot-product arithmetic.
 */
#include "framework/services/geometry/Vector3Extensions.h"

#include "engine/math/Mathf.h"

namespace Kestrune {

float Vector3Extensions::InverseLerp(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& value) {
    const Engine::Vector3 line = b - a;
    // Dividing by the squared length turns the projection into a fraction: a (0,0,0), b (4,0,0)
    // and value (1,3,0) give 4 / 16 = 0.25.
    return Engine::Vector3::Dot(value - a, line) / Engine::Vector3::Dot(line, line);
}

bool Vector3Extensions::Approximately(const Engine::Vector3& a, const Engine::Vector3& b) {
    return Engine::Mathf::Approximately(a.x, b.x) && Engine::Mathf::Approximately(a.y, b.y) && Engine::Mathf::Approximately(a.z, b.z);
}

} // namespace Kestrune
