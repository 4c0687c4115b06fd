/*
 * Makes unit directions by passing every result through the one private constructor, which
 * normalises it. Interpolation, cross product and projection work on the plain vectors first, so a
 * result that shrinks to almost nothing comes out as the zero vector rather than as an error. Only
 * FromNormalisedVector tests its input.
 */
#include "framework/core/maths/Normal.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/math/Mathf.h"

namespace Kestrune::Maths {

Normal::Normal(const Engine::Vector3& vector) : components(Engine::Vector3::Normalize(vector)) {}

Normal Normal::FromNormalisedVector(const Engine::Vector3& vector) {
    const float squaredLength = vector.sqrMagnitude();
    // The limits are on the squared length, so lengths of about 0.9995 to 1.0005 pass; (0, 0,
    // 1.01) has 1.0201 and throws.
    if (squaredLength < 0.999f || squaredLength > 1.001f) {
        throw Engine::ArgumentOutOfRangeException(
            "magnitudeSquared", "vector is non-normalised. magnitudeSquared=" + Engine::Text::ToString(squaredLength));
    }
    return Normal(vector);
}

Normal Normal::FromNormalisedVector(float x, float y, float z) {
    return FromNormalisedVector(Engine::Vector3(x, y, z));
}

Normal Normal::FromNonNormalisedVector(const Engine::Vector3& vector) { return Normal(vector); }

Normal Normal::FromNonNormalisedVector(float x, float y, float z) { return Normal(Engine::Vector3(x, y, z)); }

// The order of the subtraction sets the direction: from (1, 0, 0) to (1, 0, 5) gives (0, 0, 1).
// Two equal points give the zero vector.
Normal Normal::FromVectorBetween(const Engine::Vector3& from, const Engine::Vector3& to) { return Normal(to - from); }

Normal Normal::Slerp(const Normal& a, const Normal& b, float t) {
    return Normal(Engine::Vector3::Slerp(a.components, b.components, t));
}

Normal Normal::SlerpUnclamped(const Normal& a, const Normal& b, float t) {
    return Normal(Engine::Vector3::SlerpUnclamped(a.components, b.components, t));
}

Normal Normal::Cross(const Normal& lhs, const Normal& rhs) {
    return Normal(Engine::Vector3::Cross(lhs.components, rhs.components));
}

// A direction parallel to planeNormal has nothing left in the plane and gives the zero vector.
Normal Normal::ProjectOnPlane(const Normal& direction, const Normal& planeNormal) {
    return FromNonNormalisedVector(Engine::Vector3::ProjectOnPlane(direction.components, planeNormal.components));
}

Angle Normal::AngleBetween(const Normal& from, const Normal& to) {
    // Rounding can push the dot product of (nearly) equal or opposite normals just beyond 1 in size,
    // where the arc cosine has no value; the limit keeps those at 0 and 180 degrees.
    return Angle::Acos(Engine::Mathf::Clamp(Dot(from, to), -1.0f, 1.0f));
}

std::string Normal::ToString() const { return components.ToString("F1"); }

void Normal::Reflect(Engine::TypeBuilder<Normal>& builder) {
    builder.Field("components", &Normal::components).Private();
    builder.Property("x", &Normal::x);
    builder.Property("y", &Normal::y);
    builder.Property("z", &Normal::z);
}

} // namespace Kestrune::Maths
