#pragma once
// One key of an animation curve: a time, a value and the slopes on either side of it.

namespace Engine {

template <typename T>
class TypeBuilder;

/// A key of an AnimationCurve.
struct Keyframe {
    static void Reflect(TypeBuilder<Keyframe>& builder);

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

    float time = 0.0f;
    float value = 0.0f;
    /// Slope of the curve arriving at the key; an infinite slope on either side of a segment holds
    /// the left key's value over it (a step).
    float inTangent = 0.0f;
    /// Slope of the curve leaving the key.
    float outTangent = 0.0f;

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

} // namespace Engine
