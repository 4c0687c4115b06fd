#pragma once
// A trail stand-in: while `emitting`, the object's world position is recorded in the after-frame
// pass of each frame whenever it has moved at least `minVertexDistance` from the last point (the
// first point at once); every point fades out `time` seconds after it was recorded. Nothing is
// drawn; the points and a count of Clear calls are there for inspection.

#include <cstdint>
#include <deque>

#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// A trail stand-in (see the top of this header).
class TrailRenderer : public Renderer {
    ENGINE_COMPONENT(TrailRenderer, Renderer)
    static void Reflect(::Engine::TypeBuilder<TrailRenderer>& builder);

public:
    TrailRenderer() = default;

    /// Whether new points are recorded.
    bool emitting() const { return emitting_; }
    void SetEmitting(bool value) { emitting_ = value; }
    /// Seconds a point lives.
    float time() const { return time_; }
    void SetTime(float value) { time_ = value; }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float value) { minVertexDistance_ = value; }

    /// Removes every point.
    void Clear();
    std::int32_t positionCount() const { return static_cast<std::int32_t>(points_.size()); }
    /// Point `index`, oldest first.
    Vector3 GetPosition(std::int32_t index) const;
    std::int32_t clearCount() const { return clearCount_; }

protected:
    void AfterFrameStep() override;

private:
    struct Point {
        Vector3 position;
        float age = 0.0f;
    };

    bool emitting_ = true;
    float time_ = 5.0f;
    float minVertexDistance_ = 0.1f;
    std::deque<Point> points_;
    std::int32_t clearCount_ = 0;
};

} // namespace Engine
