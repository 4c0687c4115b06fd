#pragma once
// Something that walks the navigation mesh: SetDestination finds the shortest path at once (so a
// path is never pending) and every frame step moves the agent along it on the scaled clock, writing
// its object's position. It speeds up from standing at `acceleration` to `speed` and walks on at
// that speed; with auto-braking it slows down at the same rate so as to stop at the end, without it
// walks on at full speed up to the end. It stops `stoppingDistance` short of the end and keeps its
// path until the next SetDestination, ResetPath or Warp.
//
// Being on the mesh: when the agent becomes enabled, when its object is moved by other code and
// when surfaces come or go, it takes the mesh point nearest to where its object stands within
// NavigationMesh::kPlacementReach (and walks on towards its destination from there); with none in
// reach it is off the mesh until one of those happens again or it is warped. A destination off the
// mesh, or on ground it cannot reach, gives a path to the reachable point nearest to it (Partial).
// The agent leaves its object's rotation alone, and agents pass through one another.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/world/navigation/NavigationPath.h"

namespace Engine {

class NavigationSurface;

/// An agent walking the navigation mesh (see the top of this header).
class NavigationAgent : public Behaviour {
    ENGINE_COMPONENT(NavigationAgent, Behaviour)
    static void Reflect(::Engine::TypeBuilder<NavigationAgent>& builder);

public:
    NavigationAgent() = default;

    /// Walking speed, in units per second (3.5). ArgumentOutOfRangeException unless finite and 0 or more.
    float speed() const { return speed_; }
    void SetSpeed(float value);
    /// How fast the speed builds up and, with auto-braking, falls off, in units per second per
    /// second (8). ArgumentOutOfRangeException unless finite and 0 or more.
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float value);
    /// How far short of the end the agent stops (0). ArgumentOutOfRangeException unless finite and 0 or more.
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float value);
    /// Whether it slows down so as to stop at the end (true).
    bool autoBraking() const { return autoBraking_; }
    void SetAutoBraking(bool value) { autoBraking_ = value; }

    /// Enabled and standing on the mesh.
    bool isOnMesh() const { return isActiveAndEnabled() && onMesh_; }
    /// Always false: paths are found within SetDestination.
    bool pathPending() const { return false; }
    bool hasPath() const { return !corners_.empty(); }
    /// Invalid without a path.
    NavigationPathStatus pathStatus() const { return corners_.empty() ? NavigationPathStatus::Invalid : status_; }
    /// The current path: its corners from where it started to its end.
    NavigationPath path() const { return {corners_, pathStatus()}; }
    /// The end of the path; the agent's own position without one.
    Vector3 destination() const { return corners_.empty() ? position_ : corners_.back(); }
    /// The distance along the path from the agent to its end; 0 without a path.
    float remainingDistance() const;
    /// Where the agent stands on the mesh (its object is moved there every frame step); off the
    /// mesh, where its object stood when it last looked for the mesh.
    Vector3 nextPosition() const { return position_; }
    /// Its velocity over the last frame step, in units per second.
    Vector3 velocity() const { return velocity_; }

    /// Sends the agent to the mesh point nearest `target` that it can reach. False, and nothing
    /// changes, when the agent is not enabled, not on the mesh, or `target` is not finite.
    bool SetDestination(const Vector3& target);
    /// Moves the agent at once to the mesh point nearest `position` within
    /// NavigationMesh::kPlacementReach, dropping its path. False, and nothing changes, when the
    /// agent is not enabled or no mesh point is in reach.
    bool Warp(const Vector3& position);
    /// Drops the path; the agent stands.
    void ResetPath();

protected:
    void EnableStep() override;
    void DisableStep() override;
    void FrameStep() override;

private:
    /// Takes the nearest mesh point to `point` in reach; false (off the mesh) when there is none.
    bool PlaceAt(const Vector3& point);
    /// Finds the place again when the mesh changed or the object was moved by other code; a path
    /// is found again from the new place.
    void FollowChanges();
    bool FindPathTo(const Vector3& target);
    void Advance(float deltaTime);
    void WriteTransform();

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    bool autoBraking_ = true;

    bool onMesh_ = false;
    Ref<NavigationSurface> surface_;
    std::uint64_t meshVersion_ = 0;
    Vector3 position_;
    /// The object's position as the agent last wrote or saw it.
    Vector3 written_;
    Vector3 target_;
    std::vector<Vector3> corners_;
    /// The length along the path from each corner to the end.
    std::vector<float> tail_;
    /// The corner walked towards.
    std::size_t next_ = 0;
    NavigationPathStatus status_ = NavigationPathStatus::Invalid;
    float currentSpeed_ = 0.0f;
    Vector3 velocity_;
};

} // namespace Engine
