#include "framework/services/animation/AnimationHelper.h"

#include "engine/lang/Exception.h"

namespace Kestrune {

namespace {
void Sample(const Engine::Ref<Engine::Animation>& animation, Engine::AnimationState& state, bool normalised, float value, bool stop) {
    if (!animation) throw Engine::ArgumentNullException("animation");
    animation->Play(state.name());
    if (normalised) state.SetNormalizedTime(value);
    else state.SetTime(value);
    animation->Sample();
    if (stop) animation->Stop();
}
} // namespace

void AnimationHelper::SampleAnimationNormalizedTime(const Engine::Ref<Engine::Animation>& animation, Engine::AnimationState& state,
                                                    float normalizedSampleTime, bool stopAnimationAfterSample) {
    Sample(animation, state, true, normalizedSampleTime, stopAnimationAfterSample);
}

void AnimationHelper::SampleAnimationTime(const Engine::Ref<Engine::Animation>& animation, Engine::AnimationState& state, float sampleTime,
                                          bool stopAnimationAfterSample) {
    Sample(animation, state, false, sampleTime, stopAnimationAfterSample);
}

} // namespace Kestrune
