/*
 * Evaluates a Catmull-Rom curve through the waypoints. Position, tangent and roll each handle
 * short lists first, then use SegmentAt to find the segment and its fraction.
 */
#include "engine/world/paths/SmoothPath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"

namespace Engine {

float SmoothPath::MaxPosition() const { return waypoints_.size() < 2 ? 0.0f : static_cast<float>(waypoints_.size() - 1); }

// Needs at least two waypoints; with fewer, the unsigned `last - 1` would wrap round or no second
// point would exist.
SmoothPath::Segment SmoothPath::SegmentAt(float position) const {
    Segment s;
    const std::size_t last = waypoints_.size() - 1;
    const float floorAt = std::floor(position);
    // The final position belongs to the last segment: with four waypoints, position 3 gives index
    // 2 and t 1.
    s.index = std::min(static_cast<std::size_t>(std::max(0.0f, floorAt)), last - 1);
    s.t = position - static_cast<float>(s.index);
    s.p1 = waypoints_[s.index].position;
    s.p2 = waypoints_[s.index + 1].position;
    // Past the ends the curve goes straight on: mirrored neighbours.
    s.p0 = s.index > 0 ? waypoints_[s.index - 1].position : s.p1 * 2.0f - s.p2;
    // With only two waypoints both neighbours are mirrored: z 0 and 5 give -5 and 10, a straight
    // line at even speed.
    s.p3 = s.index + 2 <= last ? waypoints_[s.index + 2].position : s.p2 * 2.0f - s.p1;
    return s;
}

Vector3 SmoothPath::LocalPosition(float position) const {
    if (waypoints_.empty()) return Vector3::zero();
    if (waypoints_.size() == 1) return waypoints_[0].position;
    const Segment s = SegmentAt(position);
    const float t = s.t, t2 = t * t, t3 = t2 * t;
    return (s.p1 * 2.0f + (s.p2 - s.p0) * t + (s.p0 * 2.0f - s.p1 * 5.0f + s.p2 * 4.0f - s.p3) * t2 +
            (s.p1 * 3.0f - s.p0 - s.p2 * 3.0f + s.p3) * t3) *
           0.5f;
}

Vector3 SmoothPath::LocalTangent(float position) const {
    if (waypoints_.size() < 2) return Vector3::zero();
    const Segment s = SegmentAt(position);
    const float t = s.t, t2 = t * t;
    // Derivative of the cubic in LocalPosition, so the two must change together. At a waypoint it
    // is half the difference between its neighbours, from either side.
    return ((s.p2 - s.p0) + (s.p0 * 2.0f - s.p1 * 5.0f + s.p2 * 4.0f - s.p3) * (2.0f * t) +
            (s.p1 * 3.0f - s.p0 - s.p2 * 3.0f + s.p3) * (3.0f * t2)) *
           0.5f;
}

float SmoothPath::Roll(float position) const {
    if (waypoints_.empty()) return 0.0f;
    if (waypoints_.size() == 1) return waypoints_[0].roll;
    const Segment s = SegmentAt(position);
    return Mathf::LerpUnclamped(waypoints_[s.index].roll, waypoints_[s.index + 1].roll, s.t);
}

} // namespace Engine
