/*
 * Lists an obstacle with NavigationMesh between its enable and disable steps, leaving the list
 * before the base class disables.
 */
#include "engine/world/navigation/NavigationObstacle.h"

#include "engine/world/navigation/NavigationMesh.h"

namespace Engine {

void NavigationObstacle::EnableStep() {
    Behaviour::EnableStep();
    NavigationMesh::AddObstacle(*this);
}

void NavigationObstacle::DisableStep() {
    NavigationMesh::RemoveObstacle(*this);
    Behaviour::DisableStep();
}

} // namespace Engine
