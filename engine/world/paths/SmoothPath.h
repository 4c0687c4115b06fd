#pragma once
// A smooth path through its waypoints (in the object's local space): position i is waypoint i, so
// the path runs from 0 to the last waypoint's index, and between two waypoints it follows a
// Catmull-Rom curve through its neighbours (the ends continue straight on), so it passes through
// every waypoint without kinks. Roll goes linearly from one waypoint's to the next. With one
// waypoint the path is that point; with none, the object's own position.
//
//   {"class": "Engine.SmoothPath", "fields": {"waypoints": [
//       {"position": [0, 0, 0], "roll": 0}, {"position": [0, 0, 5], "roll": 0}]}}

#include <vector>

#include "engine/world/paths/SplinePath.h"

namespace Engine {

/// A smooth path through waypoints (see the top of this header).
class SmoothPath : public SplinePath {
    ENGINE_COMPONENT(SmoothPath, SplinePath)
    static void Reflect(::Engine::TypeBuilder<SmoothPath>& builder);

public:
    /// One point of the path and the roll there, in degrees about the direction of travel.
    struct Waypoint {
        static void Reflect(TypeBuilder<Waypoint>& builder);
        Vector3 position;
        float roll = 0.0f;
        friend bool operator==(const Waypoint&, const Waypoint&) = default;
    };

    SmoothPath() = default;

    const std::vector<Waypoint>& waypoints() const { return waypoints_; }
    void SetWaypoints(std::vector<Waypoint> waypoints) { waypoints_ = std::move(waypoints); }

    float MaxPosition() const override;

protected:
    Vector3 LocalPosition(float position) const override;
    Vector3 LocalTangent(float position) const override;
    float Roll(float position) const override;

private:
    /// The segment holding a clamped position, the fraction along it, and its four control points.
    struct Segment {
        std::size_t index = 0;
        float t = 0.0f;
        Vector3 p0, p1, p2, p3;
    };
    Segment SegmentAt(float position) const;

    std::vector<Waypoint> waypoints_;
};

} // namespace Engine
