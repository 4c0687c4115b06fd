/*
 * Poses an object from one animation clip at the time the node dictates, instead of letting the
 * animation component play. RefreshAnimate stops playback and samples the clip at the node's
 * normalised time. Once the node rests in Start or End, one last sample is taken and
 * `skipAnimationUpdate` suppresses more. Set-up, enabling, a new clip and state changes clear that
 * flag, so the pose is written again.
 */
#include "ui/view/UiAnimatePopulatorSingleClip.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

Engine::Animation* UiAnimatePopulatorSingleClip::Component() {
    // A failed lookup is not remembered; the next call searches again.
    if (!cachedAnimation) cachedAnimation = GetComponent<Engine::Animation>();
    return cachedAnimation.TryGet();
}

bool UiAnimatePopulatorSingleClip::Setup() {
    hasCalledSetup = true;
    const Engine::Animation* animation = Component();
    if (animation == nullptr) return MissingReference("cachedAnimation");
    if (!animation->clip()) return MissingReference("clip");
    // Cleared before the base set-up, whose RefreshAnimate call must take a sample.
    skipAnimationUpdate = false;
    return UiAnimatePopulator::Setup();
}

float UiAnimatePopulatorSingleClip::TotalAnimationTime() const {
    // Reads the cached handle directly because Component() is not const. Setup has filled it
    // before the base class asks for the length.
    const Engine::Animation* animation = cachedAnimation.TryGet();
    const Engine::Ref<Engine::AnimationClip> clip = animation != nullptr ? animation->clip() : Engine::Ref<Engine::AnimationClip>();
    return clip ? clip->length() : 0.0f;
}

std::string UiAnimatePopulatorSingleClip::ClipName() const {
    const Engine::Animation* animation = cachedAnimation.TryGet();
    const Engine::Ref<Engine::AnimationClip> clip = animation != nullptr ? animation->clip() : Engine::Ref<Engine::AnimationClip>();
    return clip ? clip->name() : std::string();
}

void UiAnimatePopulatorSingleClip::AddClip(const Engine::Ref<Engine::AnimationClip>& clip, const std::string& name) {
    if (!clip) return;
    if (Engine::Animation* animation = Component()) animation->AddClip(clip, name);
}

void UiAnimatePopulatorSingleClip::SetClip(const Engine::Ref<Engine::AnimationClip>& clip) {
    Engine::Animation* animation = Component();
    if (animation == nullptr) return;
    animation->SetClip(clip);
    // Without this, a node at rest would keep showing the old clip's pose. DataUpdate then passes
    // on the new length before the sample is taken.
    skipAnimationUpdate = false;
    DataUpdate();
    RefreshAnimate();
}

void UiAnimatePopulatorSingleClip::RefreshAnimate() {
    Engine::Animation* animation = Component();
    if (animation == nullptr) return;
    if (animation->isPlaying()) animation->Stop();
    if (!skipAnimationUpdate) {
        const Engine::Ref<Engine::AnimationClip> clip = animation->clip();
        // The state is looked up by the clip's own name; if there is none, the pose stays as it
        // was.
        if (Engine::AnimationState* state = clip ? animation->GetState(clip->name()) : nullptr) {
            state->SetEnabled(true);
            state->SetNormalizedTime(NormalizedPlaybackTime());
            state->SetWeight(1.0f);
            animation->Sample();
            // Stopped again with its time kept: the pose belongs to the node's clock alone.
            state->SetEnabled(false);
        }
    }
    const UiDataStorageNodeAnimate* node = animationData.TryGet();
    // Set after sampling, so the resting pose is written once. Example: on reaching End, the first
    // frame samples at time 1 and sets the flag; later frames only stop playback.
    if (node != nullptr && (node->AnimateState() == State::Start || node->AnimateState() == State::End)) skipAnimationUpdate = true;
}

void UiAnimatePopulatorSingleClip::StateHasChangedListener(bool inconsequential) {
    UiAnimatePopulator::StateHasChangedListener(inconsequential);
    // Cleared for inconsequential changes too, unlike the active state, so the next refresh
    // samples the pose in either case.
    skipAnimationUpdate = false;
}

void UiAnimatePopulatorSingleClip::EnableStep() {
    UiAnimatePopulator::EnableStep();
    if (!WasSetup()) return;
    skipAnimationUpdate = false;
    RefreshAnimate();
    // Comes last, because it may switch the object off again when the node is in the disabling
    // state.
    UpdateActiveState();
}

void UiAnimatePopulatorSingleClip::Reflect(Engine::TypeBuilder<UiAnimatePopulatorSingleClip>& builder) {
    builder.Field("cachedAnimation", &UiAnimatePopulatorSingleClip::cachedAnimation);
}

} // namespace Kestrune::Ui
