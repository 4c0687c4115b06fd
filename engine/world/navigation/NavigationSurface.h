#pragma once
// A piece of walkable ground, authored in the scene file as triangles in the object's local space:
//
//   {"class": "Engine.NavigationSurface", "fields": {"triangles": [
//       [[0, 0, 0], [10, 0, 0], [10, 0, 10]], [[0, 0, 0], [10, 0, 10], [0, 0, 10]]]}}
//
// (each triangle its corners a, b and c; see NavigationTriangle). While enabled on an active object
// its ground is part of the navigation mesh, placed by the object's pose at the time it was enabled
// or its triangles were set. Triangles that cannot form ground fail the load naming the file and the
// triangle: a corner that is not a finite position, two triangles overlapping across a shared edge,
// a third triangle on an edge, or corners too far apart to measure.

#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/scene/ISerialisationCallbackReceiver.h"
#include "engine/world/navigation/NavigationGraph.h"
#include "engine/world/navigation/NavigationTriangle.h"

namespace Engine {

/// Walkable ground of the navigation mesh (see the top of this header).
class NavigationSurface : public Behaviour, public ISerialisationCallbackReceiver {
    ENGINE_COMPONENT(NavigationSurface, Behaviour)
    static void Reflect(::Engine::TypeBuilder<NavigationSurface>& builder);

public:
    NavigationSurface() = default;

    const std::vector<NavigationTriangle>& triangles() const { return triangles_; }
    /// Replaces the ground (baked at once while enabled). ArgumentException (parameter "triangles")
    /// naming the first triangle that cannot form ground; nothing changes then.
    void SetTriangles(std::vector<NavigationTriangle> triangles);

    /// The baked ground (empty while disabled).
    const Detail::NavigationGraph& Graph() const { return graph_; }

protected:
    void EnableStep() override;
    void DisableStep() override;

private:
    void OnBeforeSerialise() override {}
    void OnAfterDeserialise() override;

    std::vector<NavigationTriangle> triangles_;
    Detail::NavigationGraph graph_;
};

} // namespace Engine
