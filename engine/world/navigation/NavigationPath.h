#pragma once
// A path over the navigation mesh: its corners from start to end, the straight walk between each two
// staying on the mesh.

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

/// How far a path gets.
enum class NavigationPathStatus : std::int32_t {
    /// It ends at the mesh point nearest the target.
    Complete,
    /// The target's nearest mesh point cannot be reached; it ends at the reachable point nearest the target.
    Partial,
    /// No path: the start is not on the mesh.
    Invalid,
};

/// Corners of a path and how far it gets.
struct NavigationPath {
    std::vector<Vector3> corners;
    NavigationPathStatus status = NavigationPathStatus::Invalid;

    /// The length along the corners.
    float Length() const {
        float length = 0.0f;
        for (std::size_t i = 1; i < corners.size(); ++i) length += Vector3::Distance(corners[i - 1], corners[i]);
        return length;
    }
};

} // namespace Engine
