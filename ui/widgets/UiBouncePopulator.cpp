/*
 * Plays the bounce clip that the data node asks for on an animation component, timed by the UI
 * clock. Setup finds or adds the component and tries to load a clip for each entry of kAnimations.
 * Refresh compares the wanted animation with the current one, starts or stops clips, reports the
 * end to the node and corrects the clip's speed. ClipName ties these together, since clips are
 * added, played and looked up by that name.
 */
#include "ui/widgets/UiBouncePopulator.h"

#include <cctype>
#include <limits>
#include <string>

#include "engine/animation/clips/Animation.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/animation/clips/AnimationState.h"
#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "ui/data/UiManager.h"

namespace Template {

namespace {

// Setup loads only what is listed here; an animation left out has no entry in animationMap, and
// Start then stops instead of playing.
constexpr UiDataStorageNodeBounce::Animation kAnimations[] = {
    UiDataStorageNodeBounce::Animation::None,      UiDataStorageNodeBounce::Animation::Default, UiDataStorageNodeBounce::Animation::Alert,
    UiDataStorageNodeBounce::Animation::Highlight, UiDataStorageNodeBounce::Animation::Attract, UiDataStorageNodeBounce::Animation::Wiggle,
    UiDataStorageNodeBounce::Animation::SassyWiggle};

} // namespace

// The lower-cased enum name after a prefix, so SassyWiggle gives animation_bounce_sassywiggle; a
// value with no name uses its number.
std::string UiBouncePopulator::ClipName(Animation animation) {
    const std::string* known = Engine::TypeOf<Animation>().EnumName(static_cast<std::int64_t>(animation));
    std::string name = known != nullptr ? *known : std::to_string(static_cast<std::int32_t>(animation));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "animation_bounce_" + name;
}

std::string UiBouncePopulator::ClipPath(Animation animation) { return "Animation/" + ClipName(animation); }

bool UiBouncePopulator::Setup() {
    if (!bounceData) return MissingReference("bounceData");
    // Reuse a component already there rather than stacking a second one on the object.
    animationBehaviour = GetComponent<Engine::Animation>();
    if (!animationBehaviour) animationBehaviour = sceneObject()->AddComponent<Engine::Animation>();
    animationBehaviour->SetPlayAutomatically(false);
    animationMap.clear();
    for (const Animation animation : kAnimations) {
        const Engine::Ref<Engine::AnimationClip> clip = Engine::Resources::Load<Engine::AnimationClip>(ClipPath(animation));
        if (clip) animationBehaviour->AddClip(clip, ClipName(animation));
        // A clip that failed to load is stored as null, which Start treats like a missing entry.
        animationMap[animation] = clip;
    }
    return true;
}

void UiBouncePopulator::Refresh() {
    Engine::Animation* component = animationBehaviour.TryGet();
    if (component == nullptr) return;
    if (bounceData->animation.Assigned()) {
        const Animation wanted = bounceData->animation.Value();
        if (!currentAnimation || *currentAnimation != wanted || bounceData->Restart()) {
            currentAnimation = wanted;
            Start(wanted);
        }
    } else {
        // Forgotten so that assigning the same animation again later starts it afresh.
        currentAnimation.reset();
        StopAnimation();
    }
    // The flag makes OnFinished come at most once per start, also when the clip was stopped just
    // above because the value became unassigned.
    if (startedPlaying && !component->isPlaying()) {
        startedPlaying = false;
        bounceData->OnFinished();
    }
    if (!component->isPlaying() || !currentAnimation) return;
    Engine::AnimationState* state = component->GetState(ClipName(*currentAnimation));
    if (state == nullptr) return;
    const float gameDelta = Engine::Time::deltaTime();
    const float uiDelta = UiDeltaTime();
    if (gameDelta > std::numeric_limits<float>::denorm_min()) {
        // The component advances by game time multiplied by speed, so this ratio cancels the game
        // clock: 0.01 s of game time and 0.02 s of UI time give speed 2 and an advance of 0.02 s.
        state->SetSpeed(uiDelta / gameDelta);
    } else {
        // A stopped game clock would hold the clip for ever: advance it on the UI clock here; the
        // component samples it after the frame.
        state->SetSpeed(1.0f);
        state->SetTime(state->time() + uiDelta);
    }
}

void UiBouncePopulator::Start(Animation animation) {
    Engine::Animation& component = *animationBehaviour;
    const auto found = animationMap.find(animation);
    if (found == animationMap.end() || !found->second) {
        StopAnimation();
        return;
    }
    const std::string name = ClipName(animation);
    component.SetClip(found->second);
    // Stop and Rewind come before Play so that a restart of the clip already playing begins at its
    // first frame.
    component.Stop();
    component.Rewind(name);
    component.Play(name);
    startedPlaying = true;
}

void UiBouncePopulator::StopAnimation() {
    Engine::Animation& component = *animationBehaviour;
    if (!component.isPlaying()) return;
    // Back to the rest pose: the first frame of the clip, then stopped.
    component.Rewind();
    component.Sample();
    component.Stop();
}

// Without a node or manager the game clock stands in, and the speed in Refresh works out as 1.
float UiBouncePopulator::UiDeltaTime() const {
    if (const Engine::Ref<Kestrune::Ui::UiManager> manager = bounceData ? bounceData->Manager() : nullptr) return manager->DeltaTime();
    return Engine::Time::deltaTime();
}

void UiBouncePopulator::EnableStep() {
    if (wasPlaying && animationBehaviour) animationBehaviour->Play();
    UiPopulator::EnableStep();
}

void UiBouncePopulator::DisableStep() {
    UiPopulator::DisableStep();
    wasPlaying = animationBehaviour && animationBehaviour->isPlaying();
}

void UiBouncePopulator::Reflect(Engine::TypeBuilder<UiBouncePopulator>& builder) { builder.Field("bounceData", &UiBouncePopulator::bounceData); }

} // namespace Template
