#pragma once
// A transition from a state (or from any state) to a state of the same layer. It is taken in the
// first update in which all its conditions hold and, with an exit time, the source state's
// normalised time has reached `exitTime` (a looping state with an exit time below 1: has passed it
// in any loop, that is once per loop). Transitions are instantaneous: the destination starts at
// normalised time `offset`. The triggers among the conditions are reset when it is taken.

#include <string>
#include <vector>

#include "engine/animation/animator/AnimatorCondition.h"

namespace Engine {

/// A transition to another state of the layer (see the top of this header).
struct AnimatorStateTransition {
    static void Reflect(TypeBuilder<AnimatorStateTransition>& builder);

    /// The destination state's name.
    std::string destination;
    /// All must hold; a transition with neither conditions nor an exit time is an authoring error.
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    /// In normalised time of the source state.
    float exitTime = 1.0f;
    /// Normalised time at which the destination starts, 0 or more.
    float offset = 0.0f;
    /// Any-state transitions only: whether it may re-enter the state the layer is in.
    bool canTransitionToSelf = false;

    friend bool operator==(const AnimatorStateTransition&, const AnimatorStateTransition&) = default;
};

} // namespace Engine
