/*
 * Bakes a surface's triangles into its graph and keeps that graph in the navigation mesh while the
 * surface is enabled. Triangles are checked when set and after loading, because Build expects ones
 * that pass Check.
 */
#include "engine/world/navigation/NavigationSurface.h"

#include <utility>

#include "engine/lang/Exception.h"
#include "engine/object/Transform.h"
#include "engine/world/navigation/NavigationMesh.h"

namespace Engine {

void NavigationSurface::SetTriangles(std::vector<NavigationTriangle> triangles) {
    const std::string problem = Detail::NavigationGraph::Check(triangles);
    if (!problem.empty()) throw ArgumentException(problem, "triangles");
    triangles_ = std::move(triangles);
    // While disabled only the triangles are stored; EnableStep bakes them later.
    if (!isActiveAndEnabled()) return;
    graph_.Build(triangles_, transform().Get());
    NavigationMesh::SurfaceChanged();
}

void NavigationSurface::OnAfterDeserialise() {
    const std::string problem = Detail::NavigationGraph::Check(triangles_);
    if (!problem.empty()) throw InvalidOperationException(problem);
}

void NavigationSurface::EnableStep() {
    Behaviour::EnableStep();
    // Baked before joining, so the mesh does not list this surface without its ground.
    graph_.Build(triangles_, transform().Get());
    NavigationMesh::AddSurface(*this);
}

void NavigationSurface::DisableStep() {
    NavigationMesh::RemoveSurface(*this);
    graph_.Clear();
    Behaviour::DisableStep();
}

} // namespace Engine
