#pragma once
// A float over time through keys sorted by time. Between two keys the value follows the cubic
// Hermite segment of their values and tangents (or a straight line, or a step; see
// CurveInterpolation); before the first key it is the first key's value, after the last the last
// key's. A curve without keys is 0 everywhere.

#include <cstdint>
#include <vector>

#include "engine/animation/clips/CurveInterpolation.h"
#include "engine/animation/clips/Keyframe.h"
#include "engine/lang/Reflected.h"

namespace Engine {

/// A float over time (see the top of this header).
class AnimationCurve : public Reflected {
    ENGINE_REFLECTED(AnimationCurve, Reflected)
    static void Reflect(::Engine::TypeBuilder<AnimationCurve>& builder);

public:
    AnimationCurve() = default;
    /// A curve of these keys, sorted by time (stable for equal times).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// The straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// The same two keys with flat tangents: an ease in and out.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// One value from timeStart to timeEnd.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    /// The value at a time along the keys' tangents.
    float Evaluate(float time) const { return Evaluate(time, CurveInterpolation::Hermite); }
    float Evaluate(float time, CurveInterpolation interpolation) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    std::int32_t length() const { return static_cast<std::int32_t>(keys_.size()); }
    /// Inserts a key in time order and returns its index; -1 (and nothing added) when a key of that
    /// time exists.
    std::int32_t AddKey(const Keyframe& key);
    std::int32_t AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    /// The time of the last key (0 without keys).
    float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    friend bool operator==(const AnimationCurve& a, const AnimationCurve& b) { return a.keys_ == b.keys_; }

private:
    std::vector<Keyframe> keys_;
};

} // namespace Engine
