#pragma once
// An animation event: authored at a normalised time of a state, it calls the method named
// `functionName` on the behaviours of the animator's scene object when the state's time passes it
// (see Animator.h for how the receiver is chosen). The record itself is what a receiver taking an
// animation event gets.

#include <cstdint>
#include <string>

namespace Engine {

template <typename T>
class TypeBuilder;

/// An animation event (see the top of this header).
struct AnimationEvent {
    static void Reflect(TypeBuilder<AnimationEvent>& builder);

    /// Normalised time of the state, 0 to 1.
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    std::int32_t intParameter = 0;

    friend bool operator==(const AnimationEvent&, const AnimationEvent&) = default;
};

} // namespace Engine
