/*
 * Turns the local position, tangent and roll supplied by a path kind into world space, clamping
 * the position before each lookup.
 */
#include "engine/world/paths/SplinePath.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"

namespace Engine {

float SplinePath::ClampPosition(float position) const {
    if (!std::isfinite(position)) return MinPosition();
    // The inner max keeps the upper bound from falling below the lower, which std::clamp requires.
    return std::clamp(position, MinPosition(), std::max(MinPosition(), MaxPosition()));
}

Vector3 SplinePath::EvaluatePosition(float position) const { return transform()->TransformPoint(LocalPosition(ClampPosition(position))); }

Vector3 SplinePath::EvaluateTangent(float position) const {
    return transform()->TransformVector(LocalTangent(ClampPosition(position)));
}

Quaternion SplinePath::EvaluateOrientation(float position) const {
    const float at = ClampPosition(position);
    const Vector3 tangent = LocalTangent(at);
    const Quaternion own = transform()->rotation();
    if (tangent.sqrMagnitude() < 1e-12f) return own;
    // The right factor applies first: aim along the tangent, then roll about it.
    const Quaternion local = Quaternion::AngleAxis(Roll(at), tangent.normalized()) * Quaternion::LookRotation(tangent, Vector3::up());
    return own * local;
}

} // namespace Engine
