#pragma once
// The baked ground of one surface: its triangles in world space, wound counter-clockwise seen from
// above, each with its neighbour across every edge and the island (set of triangles connected
// through neighbours) it belongs to, plus a grid over x and z for finding triangles near a point.
//
// Paths: A* over the triangles (costs between edge crossings), then the corridor of crossed edges is
// pulled tight (funnel), then corners that a straight line between their neighbours makes needless
// are dropped, so the path is the fewest straight legs over the ground.
// Queries use scratch arrays of the graph, so one graph serves one thread: the main thread.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/world/navigation/NavigationTriangle.h"

namespace Engine {

class Transform;

namespace Detail {

/// A baked navigation surface (see the top of this header).
class NavigationGraph {
public:
    /// A point on the graph: its triangle (-1 for none) and the point itself.
    struct Location {
        std::int32_t triangle = -1;
        Vector3 position;
        float distance = std::numeric_limits<float>::infinity();
        explicit operator bool() const { return triangle >= 0; }
    };

    /// Empty of the reason why `triangles` cannot be baked; else that reason, naming the triangle
    /// by its index ("triangles[3]: ...").
    static std::string Check(const std::vector<NavigationTriangle>& triangles);

    /// Bakes triangles (which pass Check) placed by `pose` (null: as they are).
    void Build(const std::vector<NavigationTriangle>& triangles, const Transform* pose);
    void Clear();

    bool Empty() const { return triangles_.empty(); }
    std::size_t TriangleCount() const { return triangles_.size(); }
    std::int32_t IslandOf(std::int32_t triangle) const { return triangles_[static_cast<std::size_t>(triangle)].island; }

    /// The nearest graph point to `point` within `maxDistance` (any island when `island` is -1).
    Location Nearest(const Vector3& point, float maxDistance, std::int32_t island = -1) const;

    /// The corners from `start` (a location on this graph) to the nearest point of its island to
    /// `target`; `reachedTarget` tells whether that is also the nearest point of the whole graph.
    std::vector<Vector3> FindPath(const Location& start, const Vector3& target, bool& reachedTarget) const;

private:
    struct Triangle {
        Vector3 p[3];
        std::int32_t neighbour[3] = {-1, -1, -1};
        std::int32_t island = -1;
        float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    };

    void NextStamp() const;
    void BuildIslands();
    void BuildGrid();
    Vector3 ClosestPoint(const Triangle& triangle, const Vector3& point) const;
    bool Contains(const Triangle& triangle, const Vector3& point) const;
    /// Whether the straight line from `p` (on triangle `from`) to `q` stays on the ground, seen from above.
    bool InSight(std::int32_t from, const Vector3& p, const Vector3& q) const;
    std::vector<Vector3> Funnel(const Vector3& start, const Vector3& goal, const std::vector<std::int32_t>& corridor) const;

    std::vector<Triangle> triangles_;
    // The grid: cells of cellSize_ from (originX_, originZ_), each listing the triangles whose bounds touch it.
    float originX_ = 0, originZ_ = 0, cellSize_ = 1;
    std::int32_t columns_ = 0, rows_ = 0;
    std::vector<std::vector<std::int32_t>> cells_;

    // A* scratch, stamped per search.
    struct Node {
        std::uint32_t stamp = 0;
        bool closed = false;
        float cost = 0;
        std::int32_t parent = -1;
        Vector3 entry;
    };
    mutable std::vector<Node> nodes_;
    mutable std::vector<std::uint32_t> seen_;
    mutable std::uint32_t stamp_ = 0;
};

} // namespace Detail
} // namespace Engine
