#pragma once
// Something that stands in the agents' way: a box or an upright capsule around its object. While
// enabled on an active object it is listed by NavigationMesh::Obstacles(). Carving it out of the
// ground is recorded (`carve`) but not done: paths and agents pass through obstacles.

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace Engine {

/// The shape of an obstacle.
enum class NavigationObstacleShape : std::int32_t { Capsule, Box };

/// An obstacle on the navigation mesh (see the top of this header).
class NavigationObstacle : public Behaviour {
    ENGINE_COMPONENT(NavigationObstacle, Behaviour)
    static void Reflect(::Engine::TypeBuilder<NavigationObstacle>& builder);

public:
    NavigationObstacle() = default;

    NavigationObstacleShape shape() const { return shape_; }
    void SetShape(NavigationObstacleShape value) { shape_ = value; }
    /// The centre in the object's local space.
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& value) { center_ = value; }
    /// The box's size, or the capsule's diameter (x) and height (y), in local space.
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& value) { size_ = value; }
    /// Whether the obstacle asks to be cut out of the ground.
    bool carve() const { return carve_; }
    void SetCarve(bool value) { carve_ = value; }

protected:
    void EnableStep() override;
    void DisableStep() override;

private:
    NavigationObstacleShape shape_ = NavigationObstacleShape::Capsule;
    Vector3 center_ = Vector3::zero();
    Vector3 size_ = Vector3::one();
    bool carve_ = false;
};

} // namespace Engine
