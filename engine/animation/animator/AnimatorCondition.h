#pragma once
// One condition of a state transition: a parameter compared with a threshold.

#include <cstdint>
#include <string>

namespace Engine {

template <typename T>
class TypeBuilder;

/// How a condition tests its parameter: If and IfNot for bools and triggers, Greater and Less for
/// floats and ints, Equals and NotEqual for ints.
enum class AnimatorConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

/// One condition of a state transition (see the top of this header).
struct AnimatorCondition {
    static void Reflect(TypeBuilder<AnimatorCondition>& builder);

    /// The parameter's name.
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    /// Greater, Less, Equals and NotEqual compare with this (ints with its integer value).
    float threshold = 0.0f;

    friend bool operator==(const AnimatorCondition&, const AnimatorCondition&) = default;
};

} // namespace Engine
