/*
 * Poses an animated object at chosen times of a legacy clip, either once or repeatedly to record
 * its path as a Hermite spline. The two public sampling calls share one routine and differ only in
 * whether the time is normalised or in seconds. The spline conversion instead holds the state at
 * speed 0, samples the clip onto the object itself and reads the transform after each sample.
 */
#include "framework/services/animation/AnimationHelper.h"

#include <vector>

#include "engine/animation/clips/AnimationClip.h"
#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace Kestrune {

namespace {
// Play comes before the time is set and Sample after it, so that the pose taken is the one at the
// requested time. The state is played by its name and must therefore belong to this animation.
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

Maths::HermiteSpline3 AnimationHelper::ConvertAnimationToHermiteSpline(const Engine::Ref<Engine::Animation>& animation, const std::string& clipName,
                                                                       int numSamples) {
    if (!animation) throw Engine::ArgumentNullException("animation");
    const Engine::Ref<Engine::AnimationClip> clip = animation->GetClip(clipName);
    Engine::AnimationState* state = animation->GetState(clipName);
    if (!clip || state == nullptr) throw Engine::ArgumentException("The animation has no clip named '" + clipName + "'.", "clipName");
    const float length = clip->length();
    animation->SetClip(clip);
    state->SetSpeed(0.0f);
    animation->Play(clipName);

    const Engine::Ref<Engine::SceneObject> target = animation->sceneObject();
    std::vector<Maths::HermiteSpline3::Node> nodes;
    // Both times are accumulated in single precision from 0, so the last node sits where the
    // accumulated steps put it.
    float normalisedTime = 0.0f;
    float sampleTime = 0.0f;
    // The transform is read right after the clip is sampled, because the pose belongs to that
    // sample only until the next one.
    const auto addNode = [&](float stateTime) {
        state->SetNormalizedTime(stateTime);
        clip->SampleAnimation(target, sampleTime);
        const Engine::Ref<Engine::Transform> transform = target->transform();
        nodes.emplace_back(transform->position(), transform->forward(), normalisedTime);
    };
    // For 4 samples of a 2 second clip the loop adds nodes at 0, 0.25, 0.5 and 0.75, sampled at 0,
    // 0.5, 1 and 1.5 seconds; the fifth node, after the loop, is sampled at 2. With 0 or fewer
    // samples only that last node is made, sampled at 0 seconds.
    for (int i = 0; i < numSamples; ++i) {
        addNode(normalisedTime);
        normalisedTime += 1.0f / static_cast<float>(numSamples);
        sampleTime += length / static_cast<float>(numSamples);
    }
    addNode(1.0f);
    return Maths::HermiteSpline3(nodes);
}

} // namespace Kestrune
