#pragma once
// One triangle of walkable ground, by its three corners in its surface's local space (y up). Two
// triangles are neighbours when they share two corners exactly (the same numbers), so an agent may
// cross from one to the other there. A triangle without area seen from above (its corners on one
// line, such as a wall) adds no ground and is left out.

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

template <typename>
class TypeBuilder;

/// A walkable triangle (see the top of this header).
struct NavigationTriangle {
    static void Reflect(TypeBuilder<NavigationTriangle>& builder);

    Vector3 a;
    Vector3 b;
    Vector3 c;

    friend bool operator==(const NavigationTriangle&, const NavigationTriangle&) = default;

    /// Ground for small fixtures: one row of text per row of cells ('.' walkable, '#' not), row r
    /// covering z from r x cellSize, column k covering x from k x cellSize, at y 0; two triangles per
    /// walkable cell. ArgumentException for another character or a cell size that is not above 0.
    static std::vector<NavigationTriangle> Grid(const std::vector<std::string>& rows, float cellSize);
};

} // namespace Engine
