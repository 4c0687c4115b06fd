/*
 * Turns authored triangles into a connected graph and answers nearest-point and shortest-path
 * queries on it. Build matches shared edges, poses the triangles, numbers the connected islands
 * and sorts the triangles into a flat grid over x and z. Nearest searches that grid in growing
 * rings; FindPath runs A* over neighbouring triangles, pulls the corridor tight with a funnel and
 * then cuts corners by line of sight. Queries are const but write to shared scratch marks, so two
 * must not run on one graph at the same time.
 */
#include "engine/world/navigation/NavigationGraph.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <queue>
#include <unordered_map>
#include <utility>

#include "engine/object/Transform.h"

namespace Engine::Detail {

namespace {

// Seen from above: positive when `v` turns left of `u` (x right, z forward).
float Cross2(const Vector3& u, const Vector3& v) { return u.x * v.z - u.z * v.x; }
// Positive when p lies left of the line from a to b, so a point inside a counter-clockwise
// triangle gives 0 or more for all three edges. The value is twice the area of the triangle a, b,
// p.
float Side(const Vector3& a, const Vector3& b, const Vector3& p) { return Cross2(b - a, p - a); }
bool Same(const Vector3& a, const Vector3& b) {
    // Counts points less than a millionth of a unit apart as one, height included.
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < 1e-12f;
}
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

// Where the walk from `from` straight towards `goal` crosses the edge (u, v), seen from above; the
// nearer end when it passes beside the edge. Costing crossings this way (rather than at edge
// midpoints) keeps the searched corridor along the straight line over finely cut ground.
Vector3 Crossing(const Vector3& from, const Vector3& goal, const Vector3& u, const Vector3& v) {
    const Vector3 direction = goal - from;
    const Vector3 edge = v - u;
    // Zero when the walk runs parallel to the edge; no single crossing exists then, and s stays at
    // the middle.
    const float across = Cross2(direction, edge);
    float s = 0.5f;
    // Solves for the fraction along the edge. Walking from (0, 0) to (0, 10) over the edge (-1, 5)
    // to (3, 5) gives -10 / -40 = 0.25, the point (0, 5). The clamp picks the nearer end when the
    // line misses the edge.
    if (std::fabs(across) > 1e-12f) s = std::clamp(Cross2(direction, from - u) / across, 0.0f, 1.0f);
    return u + edge * s;
}

// Twice the area seen from above below which a triangle adds no ground.
constexpr float kMinArea2 = 1e-9f;

// A corner by its exact numbers (-0 read as 0).
using CornerKey = std::array<std::uint32_t, 3>;
// Adding 0 turns -0 into +0, whose bits differ though the numbers are equal. No tolerance applies:
// corners that differ in the last bit do not join, and their triangles stay unconnected.
CornerKey KeyOf(const Vector3& v) {
    return {std::bit_cast<std::uint32_t>(v.x + 0.0f), std::bit_cast<std::uint32_t>(v.y + 0.0f), std::bit_cast<std::uint32_t>(v.z + 0.0f)};
}
using EdgeKey = std::array<std::uint32_t, 6>;
// Mixes in the six words one by one, wrapping on overflow. The map still compares whole keys, so a
// collision costs time but never joins two different edges.
struct EdgeHash {
    std::size_t operator()(const EdgeKey& key) const noexcept {
        std::size_t hash = 1469598103934665603ull;
        for (std::uint32_t part : key) hash = (hash ^ part) * 1099511628211ull;
        return hash;
    }
};

// What matching the edges of the authored triangles gives: the kept ones (with area), wound
// counter-clockwise seen from above, and their neighbours.
struct Matched {
    std::vector<std::size_t> source;               // authored index of each kept triangle
    std::vector<std::array<Vector3, 3>> corners;   // wound corners, local
    // Index among the kept triangles across the edge from corner e to corner e + 1, or -1 where
    // the ground ends.
    std::vector<std::array<std::int32_t, 3>> neighbours;
};

std::string Name(std::size_t index) { return "triangles[" + std::to_string(index) + "]"; }

// Returns an empty string on success, else a message about the first triangle that breaks a rule;
// out is then only partly filled and must not be used. Triangles are matched in one pass, each
// edge looked up in a map that remembers who used it first.
std::string Match(const std::vector<NavigationTriangle>& triangles, Matched& out) {
    struct EdgeSide {
        std::int32_t triangle;
        std::int32_t edge;
        bool forward;
    };
    // The first user of an edge and how many triangles have used it so far; two is the most
    // allowed.
    struct Shared {
        EdgeSide first;
        std::int32_t count = 0;
    };
    std::unordered_map<EdgeKey, Shared, EdgeHash> edges;
    edges.reserve(triangles.size() * 3);
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const NavigationTriangle& t = triangles[i];
        if (!Finite(t.a) || !Finite(t.b) || !Finite(t.c)) return Name(i) + ": a corner is not a finite position";
        const float area2 = Cross2(t.b - t.a, t.c - t.a);
        // Corners can each be finite and still overflow in the products, which would make the
        // winding meaningless.
        if (!std::isfinite(area2)) return Name(i) + ": its corners lie too far apart to measure";
        // Slivers and vertical triangles are dropped before their edges are entered, so they
        // neither connect nor block their neighbours. From here on, kept indices can differ from
        // authored ones.
        if (std::fabs(area2) <= kMinArea2) continue;
        // A negative area means clockwise. Corners (0, 0), (0, 1), (1, 0) in x and z give -1, so b
        // and c change places.
        std::array<Vector3, 3> corners = area2 > 0 ? std::array<Vector3, 3>{t.a, t.b, t.c} : std::array<Vector3, 3>{t.a, t.c, t.b};
        const auto kept = static_cast<std::int32_t>(out.source.size());
        out.source.push_back(i);
        out.corners.push_back(corners);
        out.neighbours.push_back({-1, -1, -1});
        for (std::int32_t e = 0; e < 3; ++e) {
            const CornerKey u = KeyOf(corners[static_cast<std::size_t>(e)]);
            const CornerKey v = KeyOf(corners[static_cast<std::size_t>((e + 1) % 3)]);
            // The key orders both ends so that the two triangles at an edge find the same entry,
            // while this flag keeps the direction each one ran it in.
            const bool forward = u < v;
            const CornerKey& low = forward ? u : v;
            const CornerKey& high = forward ? v : u;
            const EdgeKey key{low[0], low[1], low[2], high[0], high[1], high[2]};
            Shared& shared = edges[key];
            if (shared.count == 0) {
                shared.first = {kept, e, forward};
            } else if (shared.count == 1) {
                // Two counter-clockwise triangles on opposite sides run their common edge in
                // opposite directions. The same direction puts both on the same side, so they
                // cover the same ground.
                if (shared.first.forward == forward)
                    return Name(i) + ": it overlaps " + Name(out.source[static_cast<std::size_t>(shared.first.triangle)]) +
                           " across their shared edge";
                // Links are set on both triangles at once, which keeps the neighbour relation
                // symmetric.
                out.neighbours[static_cast<std::size_t>(kept)][static_cast<std::size_t>(e)] = shared.first.triangle;
                out.neighbours[static_cast<std::size_t>(shared.first.triangle)][static_cast<std::size_t>(shared.first.edge)] = kept;
            } else {
                return Name(i) + ": it shares an edge that already joins two other triangles";
            }
            ++shared.count;
        }
    }
    return {};
}

} // namespace

// Runs the very matching that Build uses, so an empty answer means Build will not reject these
// triangles.
std::string NavigationGraph::Check(const std::vector<NavigationTriangle>& triangles) {
    Matched matched;
    return Match(triangles, matched);
}

// Triangle indices in a Location obtained earlier refer to the old contents and mean nothing after
// this.
void NavigationGraph::Clear() {
    triangles_.clear();
    cells_.clear();
    columns_ = rows_ = 0;
    nodes_.clear();
    seen_.clear();
}

void NavigationGraph::Build(const std::vector<NavigationTriangle>& triangles, const Transform* pose) {
    Clear();
    Matched matched;
    // Rejected input leaves the graph empty, and queries on it then return nothing.
    if (!Match(triangles, matched).empty()) return;
    triangles_.resize(matched.corners.size());
    for (std::size_t i = 0; i < triangles_.size(); ++i) {
        Triangle& t = triangles_[i];
        for (std::size_t k = 0; k < 3; ++k) {
            // Matching was done on the local corners, so rounding in the pose cannot pull shared
            // edges apart. Bounds and winding are taken from the posed corners, because queries
            // work in that space.
            t.p[k] = pose ? pose->TransformPoint(matched.corners[i][k]) : matched.corners[i][k];
            t.neighbour[k] = matched.neighbours[i][k];
        }
        // A mirroring pose turns the winding over: corners (0, 2, 1) have edges old 2, 1, 0.
        if (Cross2(t.p[1] - t.p[0], t.p[2] - t.p[0]) < 0) {
            std::swap(t.p[1], t.p[2]);
            std::swap(t.neighbour[0], t.neighbour[2]);
        }
        t.minX = std::min({t.p[0].x, t.p[1].x, t.p[2].x});
        t.maxX = std::max({t.p[0].x, t.p[1].x, t.p[2].x});
        t.minZ = std::min({t.p[0].z, t.p[1].z, t.p[2].z});
        t.maxZ = std::max({t.p[0].z, t.p[1].z, t.p[2].z});
    }
    BuildIslands();
    BuildGrid();
    // The scratch arrays are sized once here, one entry per triangle, so searches need not
    // allocate them. Marks and stamp both start at 0, and NextStamp makes the first query use 1.
    nodes_.assign(triangles_.size(), Node{});
    seen_.assign(triangles_.size(), 0);
    stamp_ = 0;
}

// Flood fills across neighbours and gives every connected group its own number, so whether one
// triangle can be reached from another becomes a single comparison. It relies on a negative island
// meaning not yet numbered. An explicit stack keeps large meshes from recursing deeply.
void NavigationGraph::BuildIslands() {
    std::int32_t island = 0;
    std::vector<std::int32_t> stack;
    for (std::size_t i = 0; i < triangles_.size(); ++i) {
        if (triangles_[i].island >= 0) continue;
        triangles_[i].island = island;
        stack.push_back(static_cast<std::int32_t>(i));
        while (!stack.empty()) {
            const std::int32_t current = stack.back();
            stack.pop_back();
            for (std::int32_t n : triangles_[static_cast<std::size_t>(current)].neighbour) {
                if (n < 0 || triangles_[static_cast<std::size_t>(n)].island >= 0) continue;
                // Numbered when pushed rather than when popped, so no triangle enters the stack
                // twice.
                triangles_[static_cast<std::size_t>(n)].island = island;
                stack.push_back(n);
            }
        }
        ++island;
    }
}

void NavigationGraph::BuildGrid() {
    if (triangles_.empty()) return;
    float minX = triangles_[0].minX, maxX = triangles_[0].maxX, minZ = triangles_[0].minZ, maxZ = triangles_[0].maxZ;
    for (const Triangle& t : triangles_) {
        minX = std::min(minX, t.minX);
        maxX = std::max(maxX, t.maxX);
        minZ = std::min(minZ, t.minZ);
        maxZ = std::max(maxZ, t.maxZ);
    }
    // About two triangles per cell.
    const double width = std::max(1e-3, static_cast<double>(maxX) - minX);
    const double depth = std::max(1e-3, static_cast<double>(maxZ) - minZ);
    // For 100 triangles over 100 by 50 units this gives sqrt(100 * 50 * 2 / 100) = 10, hence 11
    // columns and 6 rows.
    double cell = std::sqrt(width * depth * 2.0 / static_cast<double>(triangles_.size()));
    // Caps the grid at about 1024 cells a side. A strip 1000 long and 0.001 deep with 200
    // triangles would otherwise get cells of 0.1 and some 10000 columns.
    cell = std::max(cell, std::max(width, depth) / 1024.0);
    cellSize_ = static_cast<float>(cell);
    originX_ = minX;
    originZ_ = minZ;
    // The extra column takes points exactly on the far border, where the division comes out whole.
    columns_ = static_cast<std::int32_t>(std::floor(width / cell)) + 1;
    rows_ = static_cast<std::int32_t>(std::floor(depth / cell)) + 1;
    cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), {});
    // In double and clamped before the cast: far-flung corners must not overflow the cell numbers.
    auto cellOf = [&](float value, float origin, std::int32_t count) {
        const double cellIndex = std::floor((static_cast<double>(value) - origin) / cell);
        return static_cast<std::int32_t>(std::clamp(cellIndex, 0.0, static_cast<double>(count - 1)));
    };
    auto column = [&](float x) { return cellOf(x, originX_, columns_); };
    auto row = [&](float z) { return cellOf(z, originZ_, rows_); };
    for (std::size_t i = 0; i < triangles_.size(); ++i) {
        const Triangle& t = triangles_[i];
        // A triangle is listed in every cell its bounding box touches, so one index can appear in
        // many cells; Nearest uses the seen marks to skip the repeats.
        for (std::int32_t r = row(t.minZ); r <= row(t.maxZ); ++r)
            for (std::int32_t c = column(t.minX); c <= column(t.maxX); ++c)
                cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(c)].push_back(
                    static_cast<std::int32_t>(i));
    }
}

// Measures in all three dimensions, so height counts and a point between two floors goes to the
// nearer one.
Vector3 NavigationGraph::ClosestPoint(const Triangle& triangle, const Vector3& p) const {
    // Voronoi regions of the corners, edges and face, in turn.
    const Vector3& a = triangle.p[0];
    const Vector3& b = triangle.p[1];
    const Vector3& c = triangle.p[2];
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    // d1 to d6 measure p along ab and ac, taken from each corner in turn; their signs tell which
    // corner, edge or face p lies over.
    const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // vc is the weight of corner c; at 0 or below, p lies on or beyond edge ab, and the ratio
    // gives the place along it.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // All three weights are positive here, so p is over the face and dividing by their sum gives
    // the barycentric shares.
    const float denominator = 1.0f / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

// Raising the stamp makes all marks from earlier queries stale without touching the arrays. When
// the counter wraps to 0, old marks could match again, so they are cleared and counting restarts
// at 1.
void NavigationGraph::NextStamp() const {
    if (++stamp_ != 0) return;
    std::fill(seen_.begin(), seen_.end(), 0);
    for (Node& node : nodes_) node.stamp = 0;
    stamp_ = 1;
}

NavigationGraph::Location NavigationGraph::Nearest(const Vector3& point, float maxDistance, std::int32_t island) const {
    Location best;
    // The negated comparison also turns away a NaN distance, while infinity is accepted and means
    // no limit.
    if (triangles_.empty() || !Finite(point) || !(maxDistance >= 0)) return best;
    NextStamp();
    // The point's cell, clamped into the grid: distances from there are lower bounds for the point too.
    const auto clampCell = [](float value, float origin, float size, std::int32_t count) {
        const double cell = std::floor((static_cast<double>(value) - origin) / size);
        return static_cast<std::int32_t>(std::clamp(cell, 0.0, static_cast<double>(count - 1)));
    };
    const std::int32_t cx = clampCell(point.x, originX_, cellSize_, columns_);
    const std::int32_t cz = clampCell(point.z, originZ_, cellSize_, rows_);
    // Enough rings to reach the furthest side of the grid: from column 2 of 10, that is 7 rings to
    // the right.
    const std::int32_t maxRing = std::max({cx, columns_ - 1 - cx, cz, rows_ - 1 - cz});
    float limit = maxDistance;
    for (std::int32_t ring = 0; ring <= maxRing; ++ring) {
        // Every cell of this ring and beyond lies at least (ring - 1) cells away.
        if (ring > 1 && static_cast<float>(ring - 1) * cellSize_ > limit) break;
        for (std::int32_t r = cz - ring; r <= cz + ring; ++r) {
            if (r < 0 || r >= rows_) continue;
            const bool edgeRow = r == cz - ring || r == cz + ring;
            // Rows inside the ring visit only its left and right cells, by a step of 2 * ring,
            // because inner cells were covered by earlier rings. Ring 0 needs the step of 1, as 0
            // would loop forever.
            for (std::int32_t c = cx - ring; c <= cx + ring; c += (edgeRow || ring == 0) ? 1 : 2 * ring) {
                if (c < 0 || c >= columns_) continue;
                for (std::int32_t index : cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(c)]) {
                    std::uint32_t& seen = seen_[static_cast<std::size_t>(index)];
                    if (seen == stamp_) continue;
                    seen = stamp_;
                    const Triangle& t = triangles_[static_cast<std::size_t>(index)];
                    if (island >= 0 && t.island != island) continue;
                    const Vector3 q = ClosestPoint(t, point);
                    const float d = Distance(q, point);
                    // A point exactly at maxDistance still counts. Between equally near triangles
                    // the first one found stays.
                    if (d <= limit && (!best || d < best.distance)) {
                        best.triangle = index;
                        best.position = q;
                        best.distance = d;
                        // Shrinking the limit is what ends the ring loop early: with cells of 2
                        // and a best distance of 3, ring 3 starts at least 4 away and is skipped.
                        limit = d;
                    }
                }
            }
        }
    }
    return best;
}

// Gives the corners from the start to the goal, both included, or an empty list when there is no
// valid start or no ground. The steps are choosing the goal, searching triangles, pulling the path
// tight and checking sight lines.
std::vector<Vector3> NavigationGraph::FindPath(const Location& start, const Vector3& target, bool& reachedTarget) const {
    reachedTarget = false;
    if (!start || static_cast<std::size_t>(start.triangle) >= triangles_.size()) return {};
    const std::int32_t island = IslandOf(start.triangle);
    const Location anywhere = Nearest(target, std::numeric_limits<float>::infinity());
    if (!anywhere) return {};
    reachedTarget = IslandOf(anywhere.triangle) == island;
    // With the target's nearest ground on another island, the goal becomes the nearest point on
    // the start's own island. Choosing it up front spares the search from exhausting the island in
    // vain.
    const Location goal = reachedTarget ? anywhere : Nearest(target, std::numeric_limits<float>::infinity(), island);
    // A triangle is convex, so the straight line between two of its points stays on it.
    if (start.triangle == goal.triangle) return {start.position, goal.position};

    NextStamp();
    using Entry = std::pair<float, std::int32_t>;
    // Ordered by cost so far plus straight distance to the goal, smallest first. Entries are not
    // updated in place: a cheaper route pushes a second one, and the closed test drops the
    // outdated one when it surfaces.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    nodes_[static_cast<std::size_t>(start.triangle)] = Node{stamp_, false, 0.0f, -1, start.position};
    open.emplace(Distance(start.position, goal.position), start.triangle);
    bool found = false;
    while (!open.empty()) {
        const std::int32_t current = open.top().second;
        open.pop();
        Node& node = nodes_[static_cast<std::size_t>(current)];
        if (node.closed) continue;
        node.closed = true;
        if (current == goal.triangle) {
            found = true;
            break;
        }
        const Triangle& t = triangles_[static_cast<std::size_t>(current)];
        for (std::size_t e = 0; e < 3; ++e) {
            const std::int32_t next = t.neighbour[e];
            if (next < 0) continue;
            const Vector3 middle = Crossing(node.entry, goal.position, t.p[e], t.p[(e + 1) % 3]);
            const float cost = node.cost + Distance(node.entry, middle);
            Node& other = nodes_[static_cast<std::size_t>(next)];
            // An old stamp means the node was last written by an earlier search, so its cost and
            // parent are ignored and overwritten.
            if (other.stamp != stamp_) {
                other = Node{stamp_, false, cost, current, middle};
            } else if (other.closed || cost >= other.cost) {
                continue;
            } else {
                other.cost = cost;
                other.parent = current;
                other.entry = middle;
            }
            // The straight distance never exceeds the distance left to walk. Costs still depend on
            // the chosen crossing points, so the corridor is a good one rather than surely the
            // best, which the tightening below makes up for.
            open.emplace(cost + Distance(middle, goal.position), next);
        }
    }
    if (!found) return {start.position};
    std::vector<std::int32_t> corridor;
    // Follows parents back from the goal until the start's -1. This must finish before the next
    // call to Nearest, which raises the stamp shared with the nodes.
    for (std::int32_t at = goal.triangle; at >= 0; at = nodes_[static_cast<std::size_t>(at)].parent) corridor.push_back(at);
    std::reverse(corridor.begin(), corridor.end());
    std::vector<Vector3> corners = Funnel(start.position, goal.position, corridor);
    // The search's corridor is not always the one of the shortest path (it may step round corners
    // that a straight line would pass): from each corner, go straight on to the furthest later
    // corner in sight.
    std::vector<std::int32_t> at(corners.size(), -1);
    // The start's triangle is known; those of other corners are looked up only when the path is
    // tightened from them.
    at.front() = start.triangle;
    std::vector<Vector3> tight{corners.front()};
    for (std::size_t i = 0; i + 1 < corners.size();) {
        if (at[i] < 0) at[i] = Nearest(corners[i], 1e-3f).triangle;
        // Tries the furthest corner first and works back. The next corner is taken without a test,
        // being the funnel's own leg, so the loop always moves on.
        std::size_t j = corners.size() - 1;
        while (j > i + 1 && (at[i] < 0 || !InSight(at[i], corners[i], corners[j]))) --j;
        tight.push_back(corners[j]);
        i = j;
    }
    return tight;
}

// Judged from above only, ignoring height. The small negative bound accepts points that rounding
// has put just outside an edge.
bool NavigationGraph::Contains(const Triangle& t, const Vector3& point) const {
    for (std::size_t e = 0; e < 3; ++e)
        if (Side(t.p[e], t.p[(e + 1) % 3], point) < -1e-5f) return false;
    return true;
}

bool NavigationGraph::InSight(std::int32_t from, const Vector3& p, const Vector3& q) const {
    // Walks the triangles the straight line from p to q crosses, seen from above: through the first
    // edge it leaves each by; a mesh edge on the way means the line leaves the ground.
    std::int32_t current = from;
    // The triangle just left, so that the line does not go back through the edge it came in by.
    std::int32_t entry = -1;
    // The bound ends the walk should rounding send it round in circles; the answer is then not in
    // sight.
    for (std::size_t steps = 0; steps <= triangles_.size(); ++steps) {
        const Triangle& t = triangles_[static_cast<std::size_t>(current)];
        if (Contains(t, q)) return true;
        float best = std::numeric_limits<float>::infinity();
        std::int32_t exit = -1;
        for (std::int32_t e = 0; e < 3; ++e) {
            if (t.neighbour[e] == entry && entry >= 0) continue;
            const Vector3& u = t.p[e];
            const Vector3& v = t.p[(e + 1) % 3];
            const float sideQ = Side(u, v, q);
            const float sideP = Side(u, v, p);
            // Only an edge with q outside and p inside or on it can be the way out. This also
            // keeps sideP - sideQ from being 0.
            if (sideQ >= 0 || sideP < -1e-5f) continue;
            // Where the line meets this edge's line, as a fraction from p to q; beside the edge it leaves elsewhere.
            const float at = sideP / (sideP - sideQ);
            // With sideP 2 and sideQ -6 the fraction is 2 / 8 = 0.25, a quarter of the way to q.
            const Vector3 meet = p + (q - p) * at;
            const Vector3 edge = v - u;
            const float along = Vector3::Dot(meet - u, edge) / std::max(1e-12f, Vector3::Dot(edge, edge));
            // The slack at both ends lets a line through a shared corner pass, where rounding
            // could otherwise rule out both edges.
            if (along < -1e-4f || along > 1 + 1e-4f) continue;
            if (at < best) {
                best = at;
                exit = e;
            }
        }
        if (exit < 0) return false;
        const std::int32_t next = t.neighbour[exit];
        if (next < 0) return false;
        entry = current;
        current = next;
    }
    return false;
}

// Pulls a string through the corridor: from the apex, a left and a right side narrow with each
// portal, and when one would cross the other, the path turns at that other side's end. The
// corridor must list neighbouring triangles in order from start to goal.
std::vector<Vector3> NavigationGraph::Funnel(const Vector3& start, const Vector3& goal, const std::vector<std::int32_t>& corridor) const {
    // Each crossed edge as the walker sees it: left and right end. Triangles wind counter-clockwise,
    // so leaving through edge (p[e], p[e + 1]) has p[e + 1] on the left.
    struct Portal {
        Vector3 left;
        Vector3 right;
    };
    std::vector<Portal> portals;
    portals.reserve(corridor.size() + 1);
    // Start and goal are portals of zero width, so the last one forces a pending turn to be
    // settled before the goal is added.
    portals.push_back({start, start});
    for (std::size_t k = 0; k + 1 < corridor.size(); ++k) {
        const Triangle& t = triangles_[static_cast<std::size_t>(corridor[k])];
        for (std::size_t e = 0; e < 3; ++e) {
            if (t.neighbour[e] != corridor[k + 1]) continue;
            portals.push_back({t.p[(e + 1) % 3], t.p[e]});
            break;
        }
    }
    portals.push_back({goal, goal});

    std::vector<Vector3> corners{start};
    Vector3 apex = start, left = start, right = start;
    std::size_t apexIndex = 0, leftIndex = 0, rightIndex = 0;
    // Each restart moves the apex on; the bound only guards against a cycle on degenerate input.
    std::size_t steps = portals.size() * portals.size() + 8;
    for (std::size_t i = 1; i < portals.size() && steps-- > 0; ++i) {
        const Vector3& newLeft = portals[i].left;
        const Vector3& newRight = portals[i].right;
        // The right side closes in, unless it would cross the left one: then the left is a corner.
        // An end that stays put changes nothing (a start on an edge would read as crossing over).
        if (!Same(newRight, right) && Side(apex, right, newRight) >= 0) {
            // A side still at the apex bounds nothing.
            if (Same(apex, right) || Same(apex, left) || Side(apex, left, newRight) < 0) {
                // The new right end lies inside the funnel, so it only narrows; the index is kept
                // because a later turn here restarts from it.
                right = newRight;
                rightIndex = i;
            } else {
                // The test keeps a corner shared by several portals from being added twice.
                if (!Same(corners.back(), left)) corners.push_back(left);
                apex = left;
                apexIndex = leftIndex;
                right = left = apex;
                rightIndex = leftIndex = apexIndex;
                // The loop's increment then resumes at the portal after the new apex, so portals
                // already passed are examined again from there.
                i = apexIndex;
                continue;
            }
        }
        // The mirror image for the left side, with the signs reversed and a crossing making the
        // right end the corner.
        if (!Same(newLeft, left) && Side(apex, left, newLeft) <= 0) {
            if (Same(apex, left) || Same(apex, right) || Side(apex, right, newLeft) > 0) {
                left = newLeft;
                leftIndex = i;
            } else {
                if (!Same(corners.back(), right)) corners.push_back(right);
                apex = right;
                apexIndex = rightIndex;
                right = left = apex;
                rightIndex = leftIndex = apexIndex;
                i = apexIndex;
                continue;
            }
        }
    }
    // Skipped when a turn already ended at the goal, except that a lone start still gets it, so
    // the result holds two corners or more even when start and goal coincide.
    if (!Same(corners.back(), goal) || corners.size() == 1) corners.push_back(goal);
    return corners;
}

} // namespace Engine::Detail
