#pragma once
// A state of an animator layer: a motion of `length` seconds (the clip it stands for is named by
// `clip`, which the animator does not read), played at `speed`, once or looping, with the
// transitions that leave it and the animation events along it.

#include <string>
#include <vector>

#include "engine/animation/animator/AnimationEvent.h"
#include "engine/animation/animator/AnimatorStateTransition.h"

namespace Engine {

/// A state of an animator layer (see the top of this header).
struct AnimatorState {
    static void Reflect(TypeBuilder<AnimatorState>& builder);

    std::string name;
    /// The clip's asset name or path; empty for a state of a length only.
    std::string clip;
    /// Seconds of one play at speed 1; above 0.
    float length = 1.0f;
    /// Playback speed of the state, 0 or more (multiplied by the animator's speed).
    float speed = 1.0f;
    bool loop = false;
    /// In order; the first that can be taken is.
    std::vector<AnimatorStateTransition> transitions;
    std::vector<AnimationEvent> events;

    friend bool operator==(const AnimatorState&, const AnimatorState&) = default;
};

} // namespace Engine
