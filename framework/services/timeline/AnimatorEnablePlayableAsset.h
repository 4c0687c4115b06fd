/*
 * Declares the timeline asset that keeps a component reference and a flag, and creates the
 * playable that acts on them.
 */
#pragma once

#include <memory>

#include "engine/animation/timeline/ExposedReference.h"
#include "engine/animation/timeline/PlayableAsset.h"
#include "engine/lang/Reflected.h"

namespace Kestrune::Timeline {

/// The animator switch's authored values; `animatorBehaviour` names the animator component.
class AnimatorEnablePlayableAsset : public Engine::PlayableAsset {
    ENGINE_REFLECTED(AnimatorEnablePlayableAsset, Engine::PlayableAsset)
    static void Reflect(Engine::TypeBuilder<AnimatorEnablePlayableAsset>& builder);

public:
    AnimatorEnablePlayableAsset() = default;
    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::PlayableDirector& director) override;

    // Resolved only in CreatePlayable, against the director passed there, so the component found
    // depends on that director.
    Engine::ExposedReference animatorBehaviour;
    bool toEnable = false;
};

} // namespace Kestrune::Timeline
