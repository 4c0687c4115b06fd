/*
 * Implements the out-of-line part of a four-float vector: indexing, hashing, text and the
 * geometric helpers. The helpers are static functions that return new vectors and leave their
 * arguments untouched. Those that would divide by a length test it first, so a zero vector yields
 * a defined result instead of NaN.
 */
#include "engine/math/Vector4.h"

#include "engine/lang/Exception.h"
#include "engine/math/Components.h"

namespace Engine {

float& Vector4::operator[](int index) {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw IndexOutOfRangeException("Invalid Vector4 index!");
    }
}

// The cast is sound because the shared switch only reads here, and returning by value gives the
// caller nothing to write through.
float Vector4::operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

std::int32_t Vector4::GetHashCode() const { return Detail::ComponentHashCode({x, y, z, w}); }

std::string Vector4::ToString() const { return ToString("F2"); }

std::string Vector4::ToString(std::string_view format) const { return Detail::ComponentText({x, y, z, w}, format); }

Vector4 Vector4::Normalize(const Vector4& value) {
    const float mag = value.magnitude();
    // A NaN length also fails this test and gives zero.
    if (mag > 0.00001f) return value / mag;
    return zero();
}

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    const float sqrMag = Dot(b, b);
    if (sqrMag < Mathf::Epsilon) return zero();
    return b * (Dot(a, b) / sqrMag);
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector4 Vector4::LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 to = target - current;
    const float sqDist = to.sqrMagnitude();
    // Equal points leave here, before the division by dist. A negative maxDistanceDelta skips the
    // arrival test and moves away from target. From the origin towards (3, 4, 0, 0) with 2: 25 >
    // 4, dist is 5, the result (1.2, 1.6, 0, 0).
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    const float dist = Mathf::Sqrt(sqDist);
    return {current.x + to.x / dist * maxDistanceDelta, current.y + to.y / dist * maxDistanceDelta,
            current.z + to.z / dist * maxDistanceDelta, current.w + to.w / dist * maxDistanceDelta};
}

} // namespace Engine
