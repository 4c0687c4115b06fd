#pragma once
// A layer of an animator controller: its own state machine, with one current state at a time.

#include <string>
#include <vector>

#include "engine/animation/animator/AnimatorState.h"

namespace Engine {

/// A layer of an animator controller (see the top of this header).
struct AnimatorControllerLayer {
    static void Reflect(TypeBuilder<AnimatorControllerLayer>& builder);

    std::string name;
    /// The state the layer starts in; empty for the first of `states`.
    std::string defaultState;
    std::vector<AnimatorState> states;
    /// Transitions from whichever state is current, tried before that state's own.
    std::vector<AnimatorStateTransition> anyStateTransitions;

    friend bool operator==(const AnimatorControllerLayer&, const AnimatorControllerLayer&) = default;
};

} // namespace Engine
