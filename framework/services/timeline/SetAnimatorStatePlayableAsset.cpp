/*
 * Turns the authored animator entries into a SetAnimatorStatePlayable and keeps that list tidy
 * while it is edited. OnAfterDeserialise records the starting size, OnValidate compares against it
 * to notice growth, and CreatePlayable resolves each animator against the director.
 */
#include "framework/services/timeline/SetAnimatorStatePlayableAsset.h"

#include "engine/animation/timeline/PlayableDirector.h"
#include "engine/lang/Registry.h"
#include "framework/services/timeline/SetAnimatorStatePlayable.h"

namespace Kestrune::Timeline {

void SetAnimatorStatePlayableAsset::AnimatorStateReference::Reflect(Engine::TypeBuilder<AnimatorStateReference>& builder) {
    builder.Field("error", &AnimatorStateReference::error);
    builder.Field("animator", &AnimatorStateReference::animator);
    builder.Field("layer", &AnimatorStateReference::layer);
    builder.Field("stateName", &AnimatorStateReference::stateName);
    builder.Field("setAndDisable", &AnimatorStateReference::setAndDisable);
}

void SetAnimatorStatePlayableAsset::Reflect(Engine::TypeBuilder<SetAnimatorStatePlayableAsset>& builder) {
    builder.Field("animatorStates", &SetAnimatorStatePlayableAsset::animatorStates);
    builder.Field("initialised", &SetAnimatorStatePlayableAsset::initialised);
    builder.Field("arraySize", &SetAnimatorStatePlayableAsset::arraySize);
}

void SetAnimatorStatePlayableAsset::OnAfterDeserialise() {
    // Only the first read: later reads keep the size the edit checks recorded.
    if (initialised) return;
    // Without this starting size, arraySize would still be 0 and the first OnValidate would treat
    // a loaded list as newly grown.
    arraySize = static_cast<int>(animatorStates.size());
    initialised = true;
}

void SetAnimatorStatePlayableAsset::OnValidate() {
    const int size = static_cast<int>(animatorStates.size());
    // Once the list has grown, all neighbouring pairs are compared, from the end backwards. Names
    // A, B, B, B with arraySize 2 become A, B, empty, empty; going forwards, clearing the third
    // name would leave the fourth without a match.
    if (size > arraySize)
        for (int index = size - 1; index >= 1; --index)
            if (animatorStates[static_cast<std::size_t>(index)].animator.exposedName == animatorStates[static_cast<std::size_t>(index - 1)].animator.exposedName)
                animatorStates[static_cast<std::size_t>(index)].animator.exposedName.clear();
    arraySize = size;
}

std::shared_ptr<Engine::PlayableBehaviour> SetAnimatorStatePlayableAsset::CreatePlayable(Engine::PlayableDirector& director) {
    auto playable = std::make_shared<SetAnimatorStatePlayable>();
    if (animatorStates.empty()) return playable;
    std::vector<SetAnimatorStatePlayable::AnimatorState> states;
    states.reserve(animatorStates.size());
    // Entries keep their order, and one whose animator does not resolve is still added, as the
    // playable skips it. The braces fill AnimatorState by position, so they must follow its field
    // order.
    for (const AnimatorStateReference& entry : animatorStates)
        states.push_back({TargetRef<ITimelineAnimator>::Resolve(entry.animator, director), entry.layer, entry.stateName, entry.setAndDisable});
    playable->Setup(std::move(states));
    return playable;
}

} // namespace Kestrune::Timeline
