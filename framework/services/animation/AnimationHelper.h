#pragma once

#include "engine/animation/clips/Animation.h"
#include "engine/animation/clips/AnimationState.h"
#include "engine/object/Ref.h"

namespace Kestrune {

/// Samples legacy animation clips so that a pose applies at once.
class AnimationHelper {
public:
    AnimationHelper() = delete;

    /// Plays the state, sets its normalised time, samples once and (by default) stops the animation.
    static void SampleAnimationNormalizedTime(const Engine::Ref<Engine::Animation>& animation, Engine::AnimationState& state, float normalizedSampleTime,
                                              bool stopAnimationAfterSample = true);
    /// The same with the state's time in seconds.
    static void SampleAnimationTime(const Engine::Ref<Engine::Animation>& animation, Engine::AnimationState& state, float sampleTime,
                                    bool stopAnimationAfterSample = true);
};

} // namespace Kestrune
