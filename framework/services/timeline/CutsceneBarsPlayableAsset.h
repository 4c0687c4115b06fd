#pragma once

#include <memory>

#include "engine/animation/timeline/ExposedReference.h"
#include "engine/animation/timeline/PlayableAsset.h"
#include "engine/lang/Reflected.h"
#include "framework/services/timeline/CutsceneBarsPlayable.h"

namespace Kestrune::Timeline {

/// The bars clip's authored values; `barsRoot` names an object whose first two children carry the
/// top and bottom bars (components implementing ITimelineRect).
class CutsceneBarsPlayableAsset : public Engine::PlayableAsset {
    ENGINE_REFLECTED(CutsceneBarsPlayableAsset, Engine::PlayableAsset)
    static void Reflect(Engine::TypeBuilder<CutsceneBarsPlayableAsset>& builder);

public:
    CutsceneBarsPlayableAsset() = default;

    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::PlayableDirector& director) override;

    CutsceneBarsPlayable::EaseType easingType = CutsceneBarsPlayable::EaseType::EaseInOut;
    float easingDuration = 1.0f;
    Engine::ExposedReference barsRoot;
    /// Filled when the behaviour is built.
    TargetRef<ITimelineRect> topBar;
    TargetRef<ITimelineRect> bottomBar;
    bool slideIn = true;
    bool slideOut = true;
};

} // namespace Kestrune::Timeline
