/*
 * Stores which animation component to use and the name of the animation to play on it.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/animation/timeline/ExposedReference.h"
#include "engine/animation/timeline/PlayableAsset.h"
#include "engine/lang/Reflected.h"

namespace Kestrune::Timeline {

/// The legacy animation clip's authored values.
class LegacyAnimationPlayableAsset : public Engine::PlayableAsset {
    ENGINE_REFLECTED(LegacyAnimationPlayableAsset, Engine::PlayableAsset)
    static void Reflect(Engine::TypeBuilder<LegacyAnimationPlayableAsset>& builder);

public:
    LegacyAnimationPlayableAsset() = default;
    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::PlayableDirector& director) override;

    // Resolved to an Engine::Animation when the playable is built, so the component depends on the
    // director passed in.
    Engine::ExposedReference legacyAnimation;
    std::string animationName;
};

} // namespace Kestrune::Timeline
