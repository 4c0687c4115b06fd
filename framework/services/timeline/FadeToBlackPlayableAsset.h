#pragma once

#include <cstdint>
#include <memory>

#include "engine/animation/clips/AnimationCurve.h"
#include "engine/animation/timeline/ExposedReference.h"
#include "engine/animation/timeline/PlayableAsset.h"
#include "engine/lang/Reflected.h"
#include "engine/math/Colour.h"

namespace Kestrune::Timeline {

/// The fade clip's authored values; builds a FadeToBlackPlayable.
class FadeToBlackPlayableAsset : public Engine::PlayableAsset {
    ENGINE_REFLECTED(FadeToBlackPlayableAsset, Engine::PlayableAsset)
    static void Reflect(Engine::TypeBuilder<FadeToBlackPlayableAsset>& builder);

public:
    enum class FadeType : std::int32_t { FadeToBlack = 0, FadeFromBlack = 1, FadeToFrom = 2, FadeFromTo = 3, Custom = 4 };

    FadeToBlackPlayableAsset() = default;

    /// The curve of a fade type over time 0 to 1 (the authored one for Custom, empty for an unknown type).
    static Engine::AnimationCurve CurveOf(FadeType type, const Engine::AnimationCurve& authored);

    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::PlayableDirector& director) override;

    /// A component implementing ITimelineGraphic.
    Engine::ExposedReference fadeUi;
    Engine::Colour sourceColor = Engine::Colour(0, 0, 0, 1);
    Engine::Colour destinationColor = Engine::Colour(0, 0, 0, 1);
    Engine::Colour resetColor = Engine::Colour(0, 0, 0, 1);
    FadeType fadeType = FadeType::FadeToBlack;
    Engine::AnimationCurve fadeCurve;
};

} // namespace Kestrune::Timeline
