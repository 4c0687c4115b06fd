#pragma once
// What a ray cast hit: where, the surface normal there, how far along the ray, and which collider.

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

/// One hit of a ray cast.
struct RaycastHit {
    /// The hit point in world space.
    Vector3 point;
    /// The surface normal at the point (unit length, pointing out of the collider).
    Vector3 normal;
    /// From the ray's origin to the point.
    float distance = 0.0f;
    /// The collider hit (empty for a default hit record).
    Ref<Collider> collider;

    /// The collider's transform, or empty.
    Ref<Transform> transform() const;
    /// The collider's rigid body, or empty.
    Ref<Rigidbody> rigidbody() const;
};

} // namespace Engine
