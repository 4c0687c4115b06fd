/*
 * Turns the asset's authored values into a playable: the reference is resolved against the
 * director, and the result goes to Setup along with the flag.
 */
#include "framework/services/timeline/AnimatorEnablePlayableAsset.h"

#include "engine/animation/timeline/PlayableDirector.h"
#include "engine/lang/Registry.h"
#include "framework/services/timeline/AnimatorEnablePlayable.h"

namespace Kestrune::Timeline {

void AnimatorEnablePlayableAsset::Reflect(Engine::TypeBuilder<AnimatorEnablePlayableAsset>& builder) {
    builder.Field("animatorBehaviour", &AnimatorEnablePlayableAsset::animatorBehaviour);
    builder.Field("toEnable", &AnimatorEnablePlayableAsset::toEnable);
}

std::shared_ptr<Engine::PlayableBehaviour> AnimatorEnablePlayableAsset::CreatePlayable(Engine::PlayableDirector& director) {
    auto playable = std::make_shared<AnimatorEnablePlayable>();
    // When nothing resolves, Setup is skipped and the playable is still returned, so the caller
    // gets a valid object whose clip start has no effect.
    if (const Engine::Ref<Engine::Behaviour> animator = animatorBehaviour.Resolve<Engine::Behaviour>(director)) playable->Setup(animator, toEnable);
    return playable;
}

} // namespace Kestrune::Timeline
