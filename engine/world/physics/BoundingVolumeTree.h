#pragma once
// The physics world's broad phase: a tree of world-aligned boxes over the colliders' bounds, built
// top down by splitting the centres at the median of the widest axis (leaves of up to four). A ray
// or a box visits only the leaves whose boxes it meets, so a query among many colliders tests a few
// exactly. Rebuilt whenever a collider enters, leaves or moves; the same boxes in the same order
// always give the same tree.

#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace Engine::Detail {

/// A tree of boxes (see the top of this header).
class BoundingVolumeTree {
public:
    /// Builds the tree over the boxes; item i is boxes[i].
    void Build(const std::vector<Bounds>& boxes);
    /// Empties the tree.
    void Clear();
    bool Empty() const { return nodes_.empty(); }

    /// Calls visit(item, maxDistance) for each item whose box the ray meets within maxDistance,
    /// nearer boxes first; visit may lower maxDistance (a closer hit) to prune the rest.
    template <typename Visit>
    void Raycast(const Ray& ray, float maxDistance, Visit&& visit) const {
        if (nodes_.empty()) return;
        std::int32_t stack[64];
        std::int32_t top = 0;
        stack[top++] = 0;
        while (top > 0) {
            const Node& node = nodes_[static_cast<std::size_t>(stack[--top])];
            float entry = 0.0f;
            if (!RayMeets(ray, node.min, node.max, maxDistance, entry)) continue;
            if (node.count > 0) {
                for (std::int32_t i = 0; i < node.count; ++i) visit(items_[static_cast<std::size_t>(node.first + i)], maxDistance);
                continue;
            }
            // Push the farther child first so that the nearer one is visited first.
            const Node& left = nodes_[static_cast<std::size_t>(node.first)];
            const Node& right = nodes_[static_cast<std::size_t>(node.first + 1)];
            float leftEntry = 0.0f;
            float rightEntry = 0.0f;
            const bool hitsLeft = RayMeets(ray, left.min, left.max, maxDistance, leftEntry);
            const bool hitsRight = RayMeets(ray, right.min, right.max, maxDistance, rightEntry);
            if (hitsLeft && hitsRight) {
                const bool leftFirst = leftEntry <= rightEntry;
                stack[top++] = leftFirst ? node.first + 1 : node.first;
                stack[top++] = leftFirst ? node.first : node.first + 1;
            } else if (hitsLeft) {
                stack[top++] = node.first;
            } else if (hitsRight) {
                stack[top++] = node.first + 1;
            }
        }
    }

    /// Calls visit(item) for each item whose box meets `box` (touching counts).
    template <typename Visit>
    void Overlap(const Bounds& box, Visit&& visit) const {
        if (nodes_.empty()) return;
        const Vector3 low = box.min();
        const Vector3 high = box.max();
        std::int32_t stack[64];
        std::int32_t top = 0;
        stack[top++] = 0;
        while (top > 0) {
            const Node& node = nodes_[static_cast<std::size_t>(stack[--top])];
            if (node.max.x < low.x || node.min.x > high.x || node.max.y < low.y || node.min.y > high.y || node.max.z < low.z ||
                node.min.z > high.z)
                continue;
            if (node.count > 0) {
                for (std::int32_t i = 0; i < node.count; ++i) visit(items_[static_cast<std::size_t>(node.first + i)]);
                continue;
            }
            stack[top++] = node.first + 1;
            stack[top++] = node.first;
        }
    }

private:
    struct Node {
        Vector3 min;
        Vector3 max;
        /// Inner node: index of the left child (the right one follows). Leaf: first item.
        std::int32_t first = 0;
        /// Items in a leaf; 0 for an inner node.
        std::int32_t count = 0;
    };

    /// Whether the ray meets the box before maxDistance; entry is where (0 when the origin is inside).
    static bool RayMeets(const Ray& ray, const Vector3& min, const Vector3& max, float maxDistance, float& entry);
    void BuildNode(std::int32_t index, std::int32_t first, std::int32_t count, const std::vector<Bounds>& boxes, std::int32_t depth);

    std::vector<Node> nodes_;
    std::vector<std::int32_t> items_;
    std::vector<Vector3> centres_;
};

} // namespace Engine::Detail
