/*
 * Ages the trail's points in each after-frame pass, drops the expired ones and then records the
 * current position, so the deque runs from oldest to newest.
 */
#include "engine/animation/particles/TrailRenderer.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

namespace Engine {

void TrailRenderer::Clear() {
    ++clearCount_;
    points_.clear();
}

Vector3 TrailRenderer::GetPosition(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= points_.size())
        throw ArgumentOutOfRangeException("index", "The trail has " + Text::ToString(points_.size()) + " points, not a point " +
                                                       Text::ToString(index) + ".");
    return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::AfterFrameStep() {
    Renderer::AfterFrameStep();
    const float deltaTime = Time::deltaTime();
    for (Point& point : points_) point.age += deltaTime;
    while (!points_.empty() && points_.front().age >= time_) points_.pop_front();
    // Ageing and expiry come before this test, so an existing trail still fades while recording is
    // off.
    if (!emitting_) return;
    const Vector3 position = transform()->position();
    // A resting object whose last point has just expired records a new one here.
    if (points_.empty() || Vector3::Distance(points_.back().position, position) >= minVertexDistance_) points_.push_back({position, 0.0f});
}

} // namespace Engine
