#pragma once
// The answer of a mesh sample (NavigationMesh::SamplePosition).

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace Engine {

/// The nearest mesh point found, or no hit.
struct NavigationHit {
    /// Whether a mesh point lay within reach.
    bool hit = false;
    /// The mesh point; positive infinity on every axis without a hit.
    Vector3 position = Vector3::positiveInfinity();
    /// From the sampled point to `position`; infinity without a hit.
    float distance = Mathf::Infinity;
};

} // namespace Engine
