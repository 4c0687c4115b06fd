/*
 * Computes bounds, nearest points, containment, ray entry and pairwise overlap for boxes, spheres
 * and capsules in world space. Box point and ray tests move into the box's own frame, where they
 * become one comparison per axis against halfExtents. Capsules are treated as all points within
 * radius of their inner segment, and for overlap a sphere is such a segment of zero length. The
 * functions keep no state between calls, so a result depends only on the arguments and the shape's
 * fields.
 */
#include "engine/world/physics/ColliderShape.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Puts the box's centre at the origin and its faces square to the axes. Rotation keeps lengths, so
// distances measured in this frame are world distances.
Vector3 ToLocal(const ColliderShape& box, const Vector3& point) {
    return Quaternion::Inverse(box.rotation) * (point - box.center);
}

// Projects the point onto the line through a and b, then clamps the parameter to the segment. With
// a = (0,0,0), b = (4,0,0) and point (6,3,0) the parameter is 24 / 16 = 1.5, clamped to 1, which
// gives b.
Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& point) {
    const Vector3 ab = b - a;
    const float length2 = Vector3::Dot(ab, ab);
    // A segment of zero length would divide by zero below; its single point is the answer.
    if (length2 <= 0.0f) return a;
    return a + ab * Clamp01(Vector3::Dot(point - a, ab) / length2);
}

// The closest points of segments p1-q1 and p2-q2 (Ericson, Real-Time Collision Detection 5.1.9).
float SegmentSegmentSqr(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = Vector3::Dot(d1, d1);
    const float e = Vector3::Dot(d2, d2);
    const float f = Vector3::Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    // Zero-length segments are split off first, because the general case divides by both a and e.
    if (a <= 0.0f && e <= 0.0f) return Vector3::Dot(r, r);
    if (a <= 0.0f) {
        t = Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= 0.0f) {
            s = Clamp01(-c / a);
        } else {
            const float b = Vector3::Dot(d1, d2);
            // Zero when the segments are parallel. Any s is then as good a start as another, so 0
            // is taken and t is worked out from it.
            const float denom = a * e - b * b;
            s = denom > 0.0f ? Clamp01((b * f - c * e) / denom) : 0.0f;
            // The best t for this s on the second segment's line. If it falls outside 0..1 it is
            // pinned to that end, and s must be solved again for the end point, since the old s
            // belonged to the unclamped t.
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Clamp01((b - c) / a);
            }
        }
    }
    // For (0,0,0)-(2,0,0) against (3,1,0)-(3,3,0), s is clamped from 1.5 to 1 and t from -0.5 to
    // 0; the gap is (-1,-1,0) and the result 2.
    const Vector3 gap = (p1 + d1 * s) - (p2 + d2 * t);
    return Vector3::Dot(gap, gap);
}

// Entry of a ray into a sphere from outside (the caller has ruled out an origin inside).
bool RaySphere(const Vector3& origin, const Vector3& direction, const Vector3& center, float radius, float& t) {
    // Solves the quadratic for the distance at which the ray is radius away from the centre. The
    // leading coefficient is taken as 1, so direction must have unit length. From (0,0,-5) along
    // +z to a unit sphere at the origin, b = -5 and c = 24, the discriminant is 1 and t = 4.
    const Vector3 m = origin - center;
    const float b = Vector3::Dot(m, direction);
    const float c = Vector3::Dot(m, m) - radius * radius;
    // With the origin outside, a positive b means the ray is heading away from the centre.
    if (c <= 0.0f || b > 0.0f) return false;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return false;
    t = std::max(0.0f, -b - std::sqrt(discriminant));
    return true;
}

// Exactly zero for a point inside, because ClosestPoint hands such a point back unchanged.
float SqrDistanceToBox(const ColliderShape& box, const Vector3& point) {
    const Vector3 closest = box.ClosestPoint(point);
    return (closest - point).sqrMagnitude();
}

// Whether segment a-b (in the box's local space) passes through the box.
bool SegmentCrossesLocalBox(const Vector3& a, const Vector3& b, const Vector3& half) {
    // Starting at 0 and 1 limits the test to the segment itself, not its whole line. Each axis
    // narrows the range to the part between two opposite faces; an empty range means a miss. For
    // half size 1 and a segment from x = -3 to x = 3, the x axis leaves 1/3..2/3.
    float enter = 0.0f;
    float leave = 1.0f;
    const Vector3 d = b - a;
    for (int axis = 0; axis < 3; ++axis) {
        // A segment parallel to these faces is between them for its whole length or not at all,
        // and dividing by zero is avoided.
        if (d[axis] == 0.0f) {
            if (std::fabs(a[axis]) > half[axis]) return false;
            continue;
        }
        float t1 = (-half[axis] - a[axis]) / d[axis];
        float t2 = (half[axis] - a[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    return true;
}

bool BoxCapsule(const ColliderShape& box, const ColliderShape& capsule) {
    const Vector3 a = ToLocal(box, capsule.segmentStart);
    const Vector3 b = ToLocal(box, capsule.segmentEnd);
    if (SegmentCrossesLocalBox(a, b, box.halfExtents)) return true;
    // The squared distance from the segment to the box is convex along the segment: a fixed golden
    // section search finds its minimum to float precision, the same way every time.
    const float limit = capsule.radius * capsule.radius;
    auto at = [&](float t) { return SqrDistanceToBox(box, capsule.segmentStart + (capsule.segmentEnd - capsule.segmentStart) * t); };
    // The search below samples only between the ends, so the ends are tried here.
    if (at(0.0f) <= limit || at(1.0f) <= limit) return true;
    // With this ratio one of the two samples can be reused after each cut, so a step costs one new
    // distance. The samples start near 0.382 and 0.618; if the first is lower, the range becomes
    // 0..0.618, the old 0.382 serves as x2 and only x1 = 0.236 is new.
    constexpr float kRatio = 0.618034f;
    float low = 0.0f;
    float high = 1.0f;
    float x1 = high - kRatio * (high - low);
    float x2 = low + kRatio * (high - low);
    float f1 = at(x1);
    float f2 = at(x2);
    for (int step = 0; step < 48; ++step) {
        // One sample within the radius already proves the overlap, so the exact minimum matters
        // only for near misses.
        if (f1 <= limit || f2 <= limit) return true;
        if (f1 < f2) {
            high = x2;
            x2 = x1;
            f2 = f1;
            x1 = high - kRatio * (high - low);
            f1 = at(x1);
        } else {
            low = x1;
            x1 = x2;
            f1 = f2;
            x2 = low + kRatio * (high - low);
            f2 = at(x2);
        }
    }
    return std::min(f1, f2) <= limit;
}

// Separating-axis test of two oriented boxes (the 15 axes).
bool BoxBox(const ColliderShape& a, const ColliderShape& b) {
    // The world directions of each box's face normals; halfExtents[i] is measured along entry i.
    const Vector3 axesA[3] = {a.rotation * Vector3::right(), a.rotation * Vector3::up(), a.rotation * Vector3::forward()};
    const Vector3 axesB[3] = {b.rotation * Vector3::right(), b.rotation * Vector3::up(), b.rotation * Vector3::forward()};
    const Vector3 gap = b.center - a.center;
    auto separated = [&](const Vector3& axis) {
        // The axis need not have unit length: the gap and both radii grow by the same factor, so
        // the comparison holds. Only an axis too short to give a direction is passed over.
        const float length2 = axis.sqrMagnitude();
        if (length2 < 1e-12f) return false; // parallel edges: covered by the face axes
        float ra = 0.0f;
        float rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            // ra and rb add up to half the length of each box's shadow on the axis.
            ra += a.halfExtents[i] * std::fabs(Vector3::Dot(axesA[i], axis));
            rb += b.halfExtents[i] * std::fabs(Vector3::Dot(axesB[i], axis));
        }
        // Strictly greater, so touching boxes are not separated. Two boxes of half size 1 whose
        // centres are 2 apart along x give 2 > 2, which is false; at 3 apart they are separated.
        return std::fabs(Vector3::Dot(gap, axis)) > ra + rb;
    };
    for (const Vector3& axis : axesA)
        if (separated(axis)) return false;
    for (const Vector3& axis : axesB)
        if (separated(axis)) return false;
    // Boxes can be apart edge to edge without a face axis showing it, so the cross products of
    // their edges are needed too.
    for (const Vector3& first : axesA)
        for (const Vector3& second : axesB)
            if (separated(Vector3::Cross(first, second))) return false;
    return true;
}

} // namespace

Bounds ColliderShape::WorldBounds() const {
    Bounds bounds;
    switch (kind) {
    case Kind::Box: {
        const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(), rotation * Vector3::forward()};
        Vector3 extents;
        // Each box axis adds the absolute value of its share along world axis i, which reaches the
        // farthest corner. Half sizes (2,1,1) turned 90 degrees about z give extents (1,2,1).
        for (int i = 0; i < 3; ++i)
            extents[i] = std::fabs(axes[0][i]) * halfExtents.x + std::fabs(axes[1][i]) * halfExtents.y +
                         std::fabs(axes[2][i]) * halfExtents.z;
        bounds.SetCenter(center);
        bounds.SetExtents(extents);
        break;
    }
    case Kind::Sphere:
        bounds.SetCenter(center);
        bounds.SetExtents(Vector3(radius, radius, radius));
        break;
    case Kind::Capsule: {
        const Vector3 r(radius, radius, radius);
        // The segment may run in any direction, so its ends are sorted per component before the
        // radius is added.
        bounds.SetMinMax(Vector3::Min(segmentStart, segmentEnd) - r, Vector3::Max(segmentStart, segmentEnd) + r);
        break;
    }
    }
    return bounds;
}

Vector3 ColliderShape::ClosestPoint(const Vector3& point) const {
    switch (kind) {
    case Kind::Box: {
        Vector3 local = ToLocal(*this, point);
        bool inside = true;
        for (int axis = 0; axis < 3; ++axis) {
            if (std::fabs(local[axis]) > halfExtents[axis]) {
                inside = false;
                local[axis] = std::clamp(local[axis], -halfExtents[axis], halfExtents[axis]);
            }
        }
        // The original point is returned when inside, not the one rotated there and back, so no
        // rounding creeps in.
        return inside ? point : center + rotation * local;
    }
    case Kind::Sphere: {
        const Vector3 offset = point - center;
        // Past this check the offset is longer than the radius and so not zero, which gives it a
        // direction to normalise.
        if (offset.sqrMagnitude() <= radius * radius) return point;
        return center + offset.normalized() * radius;
    }
    case Kind::Capsule: {
        const Vector3 axisPoint = ClosestOnSegment(segmentStart, segmentEnd, point);
        const Vector3 offset = point - axisPoint;
        if (offset.sqrMagnitude() <= radius * radius) return point;
        return axisPoint + offset.normalized() * radius;
    }
    }
    return point;
}

bool ColliderShape::Contains(const Vector3& point) const {
    switch (kind) {
    case Kind::Box: {
        const Vector3 local = ToLocal(*this, point);
        return std::fabs(local.x) <= halfExtents.x && std::fabs(local.y) <= halfExtents.y && std::fabs(local.z) <= halfExtents.z;
    }
    case Kind::Sphere:
        return (point - center).sqrMagnitude() <= radius * radius;
    case Kind::Capsule:
        return (point - ClosestOnSegment(segmentStart, segmentEnd, point)).sqrMagnitude() <= radius * radius;
    }
    return false;
}

bool ColliderShape::Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const {
    const Vector3& direction = ray.direction();
    // Written as a negated comparison so that a NaN maxDistance is rejected along with negative
    // ones; infinity passes.
    if (direction.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f) || Contains(ray.origin())) return false;
    float t = 0.0f;
    switch (kind) {
    case Kind::Box: {
        const Quaternion inverse = Quaternion::Inverse(rotation);
        const Vector3 origin = inverse * (ray.origin() - center);
        const Vector3 localDirection = inverse * direction;
        // The range covers the whole line at first, and each pair of faces narrows it. The last
        // axis to raise enter is the one whose face the ray goes through.
        float enter = -Mathf::Infinity;
        float leave = Mathf::Infinity;
        int enterAxis = -1;
        for (int axis = 0; axis < 3; ++axis) {
            if (localDirection[axis] == 0.0f) {
                if (std::fabs(origin[axis]) > halfExtents[axis]) return false;
                continue;
            }
            float t1 = (-halfExtents[axis] - origin[axis]) / localDirection[axis];
            float t2 = (halfExtents[axis] - origin[axis]) / localDirection[axis];
            if (t1 > t2) std::swap(t1, t2);
            // Strictly greater, so a ray that meets an edge or corner takes its normal from the
            // lowest axis among the equals.
            if (t1 > enter) {
                enter = t1;
                enterAxis = axis;
            }
            leave = std::min(leave, t2);
            if (enter > leave) return false;
        }
        // A negative leave puts the whole box behind the origin.
        if (enterAxis < 0 || leave < 0.0f) return false;
        t = std::max(0.0f, enter);
        Vector3 local = Vector3::zero();
        // The normal faces against the ray on the entry axis. From (-5,0,0) along +x at half size
        // 1, enter is 4 and the local normal is (-1,0,0).
        local[enterAxis] = localDirection[enterAxis] > 0.0f ? -1.0f : 1.0f;
        normal = rotation * local;
        break;
    }
    case Kind::Sphere:
        if (!RaySphere(ray.origin(), direction, center, radius, t)) return false;
        normal = (ray.GetPoint(t) - center).normalized();
        break;
    case Kind::Capsule: {
        // The first entry into a union of convex parts is the earliest entry into any part: the two
        // end spheres and the cylinder's side between them.
        bool hit = false;
        float best = Mathf::Infinity;
        Vector3 bestNormal;
        float candidate = 0.0f;
        if (RaySphere(ray.origin(), direction, segmentStart, radius, candidate) && candidate < best) {
            best = candidate;
            bestNormal = (ray.GetPoint(candidate) - segmentStart).normalized();
            hit = true;
        }
        if (RaySphere(ray.origin(), direction, segmentEnd, radius, candidate) && candidate < best) {
            best = candidate;
            bestNormal = (ray.GetPoint(candidate) - segmentEnd).normalized();
            hit = true;
        }
        const Vector3 ba = segmentEnd - segmentStart;
        const Vector3 oa = ray.origin() - segmentStart;
        const float baba = Vector3::Dot(ba, ba);
        const float bard = Vector3::Dot(ba, direction);
        // Zero when the ray runs parallel to the capsule's axis. It cannot enter through the side
        // then, and the end spheres decide alone.
        const float a = baba - bard * bard;
        if (baba > 0.0f && a > 0.0f) {
            // Intersects the ray with the endless cylinder around the axis, with every term
            // multiplied by baba to avoid dividing by the axis length.
            const float baoa = Vector3::Dot(ba, oa);
            const float b = baba * Vector3::Dot(direction, oa) - baoa * bard;
            const float c = baba * Vector3::Dot(oa, oa) - baoa * baoa - radius * radius * baba;
            const float h = b * b - a * c;
            if (h >= 0.0f) {
                candidate = (-b - std::sqrt(h)) / a;
                // The position along the axis times baba, so 0..baba is the stretch between the
                // ends; beyond it the end spheres apply. With ends (0,0,0) and (0,2,0), radius 1
                // and a ray from (-5,1,0) along +x, candidate is 4 and y is 2 of 4.
                const float y = baoa + candidate * bard;
                if (candidate >= 0.0f && y >= 0.0f && y <= baba && candidate < best) {
                    best = candidate;
                    bestNormal = (oa + direction * candidate - ba * (y / baba)).normalized();
                    hit = true;
                }
            }
        }
        if (!hit) return false;
        t = best;
        normal = bestNormal;
        break;
    }
    }
    // The range is checked once for all kinds. normal may already be written by now, so it has
    // meaning only when the result is true.
    if (t > maxDistance) return false;
    distance = t;
    return true;
}

bool ColliderShape::Overlap(const ColliderShape& a, const ColliderShape& b) {
    using K = Kind;
    if (a.kind == K::Box && b.kind == K::Box) return BoxBox(a, b);
    // Puts the box first so that each mixed pair is handled once below. The swapped call has a box
    // as a, so it does not swap again.
    if (a.kind != K::Box && b.kind == K::Box) return Overlap(b, a);
    if (a.kind == K::Box) {
        if (b.kind == K::Sphere) return SqrDistanceToBox(a, b.center) <= b.radius * b.radius;
        return BoxCapsule(a, b);
    }
    // Spheres are capsules of one point.
    const Vector3 aEnd = a.kind == K::Sphere ? a.center : a.segmentEnd;
    const Vector3 aStart = a.kind == K::Sphere ? a.center : a.segmentStart;
    const Vector3 bEnd = b.kind == K::Sphere ? b.center : b.segmentEnd;
    const Vector3 bStart = b.kind == K::Sphere ? b.center : b.segmentStart;
    // Two round shapes overlap when their segments are no farther apart than both radii together;
    // squaring both sides spares the root.
    const float reach = a.radius + b.radius;
    return SegmentSegmentSqr(aStart, aEnd, bStart, bEnd) <= reach * reach;
}

} // namespace Engine::Detail
