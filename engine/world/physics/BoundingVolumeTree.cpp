/*
 * Builds a bounding box tree by recursive median splits and supplies the ray test used to walk it.
 * Build orders item numbers in items_ so that every leaf owns one contiguous run, while nodes_
 * holds the tree with its root at index 0. The box list is needed only during Build; queries read
 * nodes_ and items_.
 */
#include "engine/world/physics/BoundingVolumeTree.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine::Detail {

namespace {

constexpr std::int32_t kLeafSize = 4;
// Keeps the traversal stacks (64 entries) from overflowing whatever the boxes: below this depth a
// node stays a leaf, however many items it holds.
constexpr std::int32_t kMaxDepth = 48;

} // namespace

// centres_ may keep old values: only building reads it, and Build refills it first.
void BoundingVolumeTree::Clear() {
    nodes_.clear();
    items_.clear();
}

void BoundingVolumeTree::Build(const std::vector<Bounds>& boxes) {
    Clear();
    if (boxes.empty()) return;
    items_.resize(boxes.size());
    std::iota(items_.begin(), items_.end(), 0);
    centres_.resize(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) centres_[i] = boxes[i].center();
    // An estimate, not a limit: 100 well-spread boxes reserve 51 nodes but split into 63, so
    // nodes_ can reallocate during the recursion.
    nodes_.reserve(boxes.size() * 2 / kLeafSize + 1);
    nodes_.emplace_back();
    BuildNode(0, 0, static_cast<std::int32_t>(boxes.size()), boxes, 0);
}

// Fills an existing node for items_[first, first + count), reordering only that range.
void BoundingVolumeTree::BuildNode(std::int32_t index, std::int32_t first, std::int32_t count, const std::vector<Bounds>& boxes,
                                   std::int32_t depth) {
    // Nodes are addressed by index: building children grows nodes_.
    Vector3 low = Vector3::positiveInfinity();
    Vector3 high = Vector3::negativeInfinity();
    Vector3 centreLow = low;
    Vector3 centreHigh = high;
    for (std::int32_t i = first; i < first + count; ++i) {
        const std::int32_t item = items_[static_cast<std::size_t>(i)];
        const Bounds& box = boxes[static_cast<std::size_t>(item)];
        low = Vector3::Min(low, box.min());
        high = Vector3::Max(high, box.max());
        centreLow = Vector3::Min(centreLow, centres_[static_cast<std::size_t>(item)]);
        centreHigh = Vector3::Max(centreHigh, centres_[static_cast<std::size_t>(item)]);
    }
    nodes_[static_cast<std::size_t>(index)].min = low;
    nodes_[static_cast<std::size_t>(index)].max = high;
    const Vector3 spread = centreHigh - centreLow;
    // When all centres coincide no axis can separate them, so the node stays a leaf even above the
    // usual size.
    if (count <= kLeafSize || depth >= kMaxDepth || !(spread.x > 0.0f || spread.y > 0.0f || spread.z > 0.0f)) {
        nodes_[static_cast<std::size_t>(index)].first = first;
        nodes_[static_cast<std::size_t>(index)].count = count;
        return;
    }
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    // Nine items split into 4 and 5. Splitting by count leaves neither side empty, even when many
    // centres are equal.
    const std::int32_t half = count / 2;
    auto begin = items_.begin() + first;
    // Ties broken by item number, so the split never depends on the sort's inner order.
    std::nth_element(begin, begin + half, begin + count, [&](std::int32_t a, std::int32_t b) {
        const float ca = centres_[static_cast<std::size_t>(a)][axis];
        const float cb = centres_[static_cast<std::size_t>(b)][axis];
        return ca < cb || (ca == cb && a < b);
    });
    // The children are added as a pair before either is built, so the right one always sits at
    // left + 1 and only the left index is stored.
    const std::int32_t left = static_cast<std::int32_t>(nodes_.size());
    nodes_.emplace_back();
    nodes_.emplace_back();
    nodes_[static_cast<std::size_t>(index)].first = left;
    nodes_[static_cast<std::size_t>(index)].count = 0;
    BuildNode(left, first, half, boxes, depth + 1);
    BuildNode(left + 1, first + half, count - half, boxes, depth + 1);
}

// Narrows the interval [enter, leave] by the box's extent on each axis; the ray misses once it is
// empty.
bool BoundingVolumeTree::RayMeets(const Ray& ray, const Vector3& min, const Vector3& max, float maxDistance, float& entry) {
    const Vector3& origin = ray.origin();
    const Vector3& direction = ray.direction();
    float enter = 0.0f;
    float leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces must start between them; dividing by zero could yield NaN
        // for an origin on a face.
        if (direction[axis] == 0.0f) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) return false;
            continue;
        }
        const float inverse = 1.0f / direction[axis];
        float t1 = (min[axis] - origin[axis]) * inverse;
        float t2 = (max[axis] - origin[axis]) * inverse;
        if (t1 > t2) std::swap(t1, t2);
        // From x -5 along +x, a box from -1 to 1 gives 4 and 6. A box behind the origin gives a
        // negative leave and fails, since enter starts at 0.
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    entry = enter;
    return true;
}

} // namespace Engine::Detail
