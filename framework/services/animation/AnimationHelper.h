#pragma once

#include <string>

#include "engine/animation/clips/Animation.h"
#include "engine/animation/clips/AnimationState.h"
#include "engine/object/Ref.h"
#include "framework/services/maths/HermiteSpline3.h"

namespace Kestrune {

/// Samples legacy animation clips so that a pose applies at once, or into a spline.
class AnimationHelper {
public:
    AnimationHelper() = delete;

    /// The clip's path as a spline of numSamples + 1 nodes: at each sample the animated object's
    /// world position (point), forward direction (gradient) and the normalised time. Plays the clip
    /// at speed 0 and leaves it so. ArgumentNullException for a null animation;
    /// ArgumentException ("clipName") when the animation has no such clip.
    static Maths::HermiteSpline3 ConvertAnimationToHermiteSpline(const Engine::Ref<Engine::Animation>& animation, const std::string& clipName,
                                                                int numSamples);

    /// Plays the state, sets its normalised time, samples once and (by default) stops the animation.
    static void SampleAnimationNormalizedTime(const Engine::Ref<Engine::Animation>& animation, Engine::AnimationState& state, float normalizedSampleTime,
                                              bool stopAnimationAfterSample = true);
    /// The same with the state's time in seconds.
    static void SampleAnimationTime(const Engine::Ref<Engine::Animation>& animation, Engine::AnimationState& state, float sampleTime,
                                    bool stopAnimationAfterSample = true);
};

} // namespace Kestrune
