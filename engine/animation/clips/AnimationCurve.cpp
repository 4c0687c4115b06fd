/*
 * Keeps a curve's keys ordered by time and turns a time into a value. The constructor and SetKeys
 * sort whatever they are given and AddKey inserts at the right place, so Evaluate can bisect the
 * keys without checking their order. The factory functions build their curves through the sorting
 * constructor.
 */
#include "engine/animation/clips/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

void SortKeys(std::vector<Keyframe>& keys) {
    // Stable, so keys of equal time keep the order they were given in; Evaluate starts the segment
    // after them from the last one.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { SortKeys(keys_); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // Both tangents inside the segment get this slope, which makes the cubic a straight line: (0,
    // 0) to (2, 4) gives 2. Equal times have returned above, as they would divide by zero.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    SortKeys(keys_);
}

std::int32_t AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto inserted = keys_.insert(at, key);
    return static_cast<std::int32_t>(inserted - keys_.begin());
}

float AnimationCurve::Evaluate(float time, CurveInterpolation interpolation) const {
    if (keys_.empty()) return 0.0f;
    // The negated test also catches a NaN time. Past both guards the time lies strictly between
    // the first and last key, so `right` below is neither begin nor end.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (!(time < keys_.back().time)) return keys_.back().value;
    // The segment [left, right] holding the time: right is the first key later than it.
    const auto right = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *right;
    const Keyframe& k0 = *(right - 1);
    const float span = k1.time - k0.time;
    if (span <= 0.0f) return k1.value;
    const float s = (time - k0.time) / span;
    switch (interpolation) {
    case CurveInterpolation::Constant: return k0.value;
    case CurveInterpolation::Linear: return k0.value + (k1.value - k0.value) * s;
    case CurveInterpolation::Hermite: break;
    }
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. Flat
    // keys (0, 0) and (2, 4) at time 0.5: s = 0.25, h01 = 0.15625, value 0.625.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

} // namespace Engine
