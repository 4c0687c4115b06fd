/*
 * Keeps an axis-aligned box as centre and extents, and derives the two corners whenever a test
 * needs them. Growing to include something goes through SetMinMax, which converts corners back to
 * the stored form, while Expand changes the extents alone. Distance is measured to the clamped
 * closest point, and rays are tested axis by axis.
 */
#include "engine/math/Bounds.h"

namespace Engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    // Corners 2 and 6 give extents 2 and centre 4. The corners are not sorted: a min above max
    // leaves negative extents, and such a box contains no point.
    extents_ = (max - min) * 0.5f;
    center_ = min + extents_;
}

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& bounds) {
    // Including the two opposite corners is enough, because the box is axis-aligned.
    Encapsulate(bounds.center_ - bounds.extents_);
    Encapsulate(bounds.center_ + bounds.extents_);
}

void Bounds::Expand(float amount) {
    // Expand(2) moves every face out by 1, so the size grows by 2.
    amount *= 0.5f;
    extents_ += Vector3(amount, amount, amount);
}

void Bounds::Expand(const Vector3& amount) { extents_ += amount * 0.5f; }

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& bounds) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    const Vector3 otherLo = bounds.min();
    const Vector3 otherHi = bounds.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
           hi.z >= otherLo.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y), Mathf::Clamp(point.z, lo.z, hi.z)};
}

// For a box from -1 to 1 on each axis, the point (5, 0, 0) clamps to (1, 0, 0), giving 16.
float Bounds::SqrDistance(const Vector3& point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance = 0.0f;
    return IntersectRay(ray, distance);
}

// Slab test: the ray's parameter interval inside each pair of faces, intersected over the axes.
// An axis the ray runs parallel to constrains nothing, unless the origin lies outside its slab.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    if (ray.direction().sqrMagnitude() == 0.0f) {
        // A ray without a direction is only its origin.
        distance = 0.0f;
        return Contains(ray.origin());
    }
    const Vector3 lo = min();
    const Vector3 hi = max();
    float tMin = Mathf::NegativeInfinity;
    float tMax = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin()[axis];
        const float direction = ray.direction()[axis];
        // Handled apart because dividing by zero would give NaN for an origin exactly on a face.
        if (direction == 0.0f) {
            if (origin < lo[axis] || origin > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - origin) / direction;
        float t2 = (hi[axis] - origin) / direction;
        // A negative direction reaches the high face first; swapping keeps t1 as the entry and t2
        // as the exit.
        if (t1 > t2) {
            const float temp = t1;
            t1 = t2;
            t2 = temp;
        }
        tMin = Mathf::Max(tMin, t1);
        tMax = Mathf::Min(tMax, t2);
        // Entering one slab after leaving another is a miss: x over [1, 3] and y over [4, 6] give
        // tMin 4 and tMax 3.
        if (tMin > tMax) return false;
    }
    // The whole overlap lies behind the origin. Misses found by the slab test leave distance as
    // the caller had it.
    if (tMax < 0.0f) return false;
    distance = tMin;
    return true;
}

std::string Bounds::ToString() const { return ToString("F2"); }

std::string Bounds::ToString(std::string_view format) const {
    return "Center: " + center_.ToString(format) + ", Extents: " + extents_.ToString(format);
}

} // namespace Engine
