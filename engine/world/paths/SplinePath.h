#pragma once
// A path through space on a scene object: positions along it are path units, from MinPosition() (0)
// to MaxPosition(); each path kind decides how its points are laid out in its object's local space,
// and the path gives the world position and orientation at a position (the object's pose applied).
// Positions outside the range are clamped to it. Carts (PathCart) ride paths.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace Engine {

/// A path in path units (see the top of this header).
class SplinePath : public Component {
    ENGINE_COMPONENT(SplinePath, Component)

public:
    /// The first position (0).
    virtual float MinPosition() const { return 0.0f; }
    /// The last position.
    virtual float MaxPosition() const = 0;
    /// `position` clamped to the path's range (a non-finite one reads as the start).
    float ClampPosition(float position) const;

    /// The world position at a path position.
    Vector3 EvaluatePosition(float position) const;
    /// The world direction of travel at a path position (not normalised; zero where the path stands still).
    Vector3 EvaluateTangent(float position) const;
    /// The world orientation at a path position: forward along the tangent, up the object's up turned
    /// by the roll about the tangent (the object's own rotation where the path has no direction).
    Quaternion EvaluateOrientation(float position) const;

protected:
    SplinePath() = default;

    /// The local position, tangent and roll (degrees) at a clamped position.
    virtual Vector3 LocalPosition(float position) const = 0;
    virtual Vector3 LocalTangent(float position) const = 0;
    virtual float Roll(float position) const = 0;
};

} // namespace Engine
