/*
 * Moves an agent along a corner path over the navigation mesh and writes the result to its
 * object's transform. Each frame step first checks whether the object or the mesh changed, then
 * advances along the path, then writes the position. The agent's own position_ is the authority
 * between frames; written_ records what the transform held, so that a difference reveals a move by
 * other code. Corners, tail lengths and next_ describe one path together and are replaced or
 * cleared together.
 */
#include "engine/world/navigation/NavigationAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/lang/Exception.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/world/navigation/NavigationMesh.h"
#include "engine/world/navigation/NavigationSurface.h"

namespace Engine {

namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float CheckedAmount(float value, const char* what) {
    // The finite test is needed beside the sign test because NaN < 0 is false and would pass.
    if (!std::isfinite(value) || value < 0)
        throw ArgumentOutOfRangeException("value", std::string("The ") + what + " must be a finite number, 0 or more.");
    return value;
}

} // namespace

void NavigationAgent::SetSpeed(float value) { speed_ = CheckedAmount(value, "speed"); }
void NavigationAgent::SetAcceleration(float value) { acceleration_ = CheckedAmount(value, "acceleration"); }
void NavigationAgent::SetStoppingDistance(float value) { stoppingDistance_ = CheckedAmount(value, "stopping distance"); }

float NavigationAgent::remainingDistance() const {
    // next_ runs past the last corner on arrival while the corners are kept, so hasPath can still
    // be true at distance 0.
    if (next_ >= corners_.size()) return 0.0f;
    return (corners_[next_] - position_).magnitude() + tail_[next_];
}

bool NavigationAgent::PlaceAt(const Vector3& point) {
    // Recorded even when no place is found, so an agent off the mesh does not search again every
    // frame but waits for a change.
    meshVersion_ = NavigationMesh::Version();
    const NavigationMesh::Place place = NavigationMesh::Locate(point, NavigationMesh::kPlacementReach);
    onMesh_ = static_cast<bool>(place);
    surface_ = place.surface;
    // Off the mesh the agent stands where its object is.
    position_ = onMesh_ ? place.location.position : point;
    return onMesh_;
}

void NavigationAgent::FollowChanges() {
    const Vector3 here = transform()->position();
    const bool moved = (here - written_).sqrMagnitude() > 1e-12f;
    // An agent on the mesh also needs its surface to be alive; once that reference is empty, it
    // must look for a new place.
    if (!moved && meshVersion_ == NavigationMesh::Version() && (!onMesh_ || surface_)) return;
    const bool hadPath = !corners_.empty();
    // Stored before the search, because WriteTransform does not run when no place is found and the
    // same move would otherwise be seen again next frame.
    written_ = here;
    if (!PlaceAt(moved || !onMesh_ ? here : position_)) {
        ResetPath();
        return;
    }
    WriteTransform();
    // Searches for the requested target rather than the old path's end, so a changed mesh can
    // bring the agent closer than before. FindPathTo leaves the old path in place on failure,
    // hence the reset.
    if (hadPath && !FindPathTo(target_)) ResetPath();
}

bool NavigationAgent::FindPathTo(const Vector3& target) {
    NavigationSurface* surface = surface_.TryGet();
    if (surface == nullptr) return false;
    const Detail::NavigationGraph& graph = surface->Graph();
    Detail::NavigationGraph::Location start = graph.Nearest(position_, NavigationMesh::kPlacementReach);
    if (!start) return false;
    bool reached = false;
    std::vector<Vector3> corners = graph.FindPath(start, target, reached);
    if (corners.empty()) return false;
    corners_ = std::move(corners);
    tail_.assign(corners_.size(), 0.0f);
    // Summed from the end backwards: legs of 3 and 4 give tails 7, 4 and 0.
    for (std::size_t i = corners_.size() - 1; i > 0; --i) tail_[i - 1] = tail_[i] + (corners_[i] - corners_[i - 1]).magnitude();
    // Corner 0 is the start itself, so walking begins towards corner 1. A single corner counts as
    // already arrived.
    next_ = corners_.size() > 1 ? 1 : corners_.size();
    status_ = reached ? NavigationPathStatus::Complete : NavigationPathStatus::Partial;
    target_ = target;
    return true;
}

bool NavigationAgent::SetDestination(const Vector3& target) {
    if (!isActiveAndEnabled() || !Finite(target)) return false;
    FollowChanges();
    if (!onMesh_) return false;
    return FindPathTo(target);
}

bool NavigationAgent::Warp(const Vector3& position) {
    if (!isActiveAndEnabled() || !Finite(position)) return false;
    // Located before any member changes, so a failed warp leaves the agent and its path as they
    // were.
    const NavigationMesh::Place place = NavigationMesh::Locate(position, NavigationMesh::kPlacementReach);
    if (!place) return false;
    meshVersion_ = NavigationMesh::Version();
    onMesh_ = true;
    surface_ = place.surface;
    position_ = place.location.position;
    ResetPath();
    WriteTransform();
    return true;
}

void NavigationAgent::ResetPath() {
    corners_.clear();
    tail_.clear();
    next_ = 0;
    status_ = NavigationPathStatus::Invalid;
    currentSpeed_ = 0.0f;
    velocity_ = Vector3::zero();
}

void NavigationAgent::EnableStep() {
    Behaviour::EnableStep();
    const Vector3 here = transform()->position();
    written_ = here;
    if (PlaceAt(here)) WriteTransform();
}

void NavigationAgent::DisableStep() {
    ResetPath();
    onMesh_ = false;
    surface_ = {};
    Behaviour::DisableStep();
}

void NavigationAgent::FrameStep() {
    FollowChanges();
    if (!onMesh_ || corners_.empty()) {
        currentSpeed_ = 0.0f;
        velocity_ = Vector3::zero();
        return;
    }
    Advance(Time::deltaTime());
    WriteTransform();
}

void NavigationAgent::Advance(float deltaTime) {
    const float room = remainingDistance() - stoppingDistance_;
    if (room <= 0.0f || deltaTime <= 0.0f) {
        // With no time passing, the built-up speed is kept and the agent carries on at it; only
        // reaching the stopping point clears it.
        if (room <= 0.0f) currentSpeed_ = 0.0f;
        velocity_ = Vector3::zero();
        return;
    }
    float target = speed_;
    // The speed from which braking at `acceleration` stops exactly at the end.
    if (autoBraking_) target = std::min(target, std::sqrt(2.0f * acceleration_ * room));
    // With acceleration 8 and 0.25 units of room, braking limits the speed to sqrt(2 * 8 * 0.25) =
    // 2. Speeding up is gradual, but a lower target applies at once.
    currentSpeed_ = std::min(target, currentSpeed_ + acceleration_ * deltaTime);
    float travel = std::min(currentSpeed_ * deltaTime, room);
    const Vector3 from = position_;
    // One frame can pass several corners: a travel of 5 over legs of 3 and 4 ends halfway along
    // the second. A leg of zero length takes the first branch, so the division never sees 0.
    while (travel > 0.0f && next_ < corners_.size()) {
        const Vector3 leg = corners_[next_] - position_;
        const float length = leg.magnitude();
        if (length <= travel) {
            position_ = corners_[next_];
            travel -= length;
            ++next_;
        } else {
            position_ = position_ + leg * (travel / length);
            travel = 0.0f;
        }
    }
    velocity_ = (position_ - from) / deltaTime;
}

void NavigationAgent::WriteTransform() {
    Transform& own = *transform();
    own.SetPosition(position_);
    // Read back rather than copied from position_, since the transform may return a slightly
    // different value and that would look like a move by other code.
    written_ = own.position();
}

} // namespace Engine
