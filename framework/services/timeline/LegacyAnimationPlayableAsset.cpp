/*
 * Resolves the authored animation component against the director and pairs it with the animation
 * name for a LegacyAnimationPlayable.
 */
#include "framework/services/timeline/LegacyAnimationPlayableAsset.h"

#include "engine/animation/timeline/PlayableDirector.h"
#include "engine/lang/Registry.h"
#include "framework/services/timeline/LegacyAnimationPlayable.h"

namespace Kestrune::Timeline {

void LegacyAnimationPlayableAsset::Reflect(Engine::TypeBuilder<LegacyAnimationPlayableAsset>& builder) {
    builder.Field("legacyAnimation", &LegacyAnimationPlayableAsset::legacyAnimation);
    builder.Field("animationName", &LegacyAnimationPlayableAsset::animationName);
}

std::shared_ptr<Engine::PlayableBehaviour> LegacyAnimationPlayableAsset::CreatePlayable(Engine::PlayableDirector& director) {
    auto playable = std::make_shared<LegacyAnimationPlayable>();
    const Engine::Ref<Engine::Animation> animation = legacyAnimation.Resolve<Engine::Animation>(director);
    // Both halves are required. If the component does not resolve or the name is empty, Setup is
    // skipped, and the returned playable has no pack and plays nothing.
    if (animation && !animationName.empty()) playable->Setup(LegacyAnimationPlayable::LegacyAnimationPack{animation, animationName});
    return playable;
}

} // namespace Kestrune::Timeline
