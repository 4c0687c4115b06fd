/*
 * Builds a FadeToBlackPlayable from the authored values, choosing its curve by fade type and
 * resolving the image reference against the director.
 */
#include "framework/services/timeline/FadeToBlackPlayableAsset.h"

#include "engine/animation/timeline/PlayableDirector.h"
#include "engine/lang/Registry.h"
#include "framework/services/timeline/FadeToBlackPlayable.h"

namespace Kestrune::Timeline {

void FadeToBlackPlayableAsset::Reflect(Engine::TypeBuilder<FadeToBlackPlayableAsset>& builder) {
    builder.Field("fadeUi", &FadeToBlackPlayableAsset::fadeUi);
    builder.Field("sourceColor", &FadeToBlackPlayableAsset::sourceColor);
    builder.Field("destinationColor", &FadeToBlackPlayableAsset::destinationColor);
    builder.Field("resetColor", &FadeToBlackPlayableAsset::resetColor);
    builder.Field("fadeType", &FadeToBlackPlayableAsset::fadeType);
    builder.Field("fadeCurve", &FadeToBlackPlayableAsset::fadeCurve);
}

// The curve value is the blend the playable uses: 0 shows sourceColor and 1 shows
// destinationColor. The type names therefore describe the result only if the two colours are
// authored to suit them.
Engine::AnimationCurve FadeToBlackPlayableAsset::CurveOf(FadeType type, const Engine::AnimationCurve& authored) {
    switch (type) {
    case FadeType::FadeToBlack: return Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    case FadeType::FadeFromBlack: return Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    // Reaches destinationColor halfway through the clip and is back at sourceColor by the end.
    // FadeFromTo is the mirror image, touching sourceColor at the halfway point.
    case FadeType::FadeToFrom: return Engine::AnimationCurve({Engine::Keyframe(0, 0, 0, 0), Engine::Keyframe(0.5f, 1, 0, 0), Engine::Keyframe(1, 0, 0, 0)});
    case FadeType::FadeFromTo: return Engine::AnimationCurve({Engine::Keyframe(0, 1, 0, 0), Engine::Keyframe(0.5f, 0, 0, 0), Engine::Keyframe(1, 1, 0, 0)});
    case FadeType::Custom: return authored;
    }
    // Reached when the value matches no enumerator, such as 7, because the switch has no default
    // case.
    return Engine::AnimationCurve();
}

std::shared_ptr<Engine::PlayableBehaviour> FadeToBlackPlayableAsset::CreatePlayable(Engine::PlayableDirector& director) {
    fadeCurve = CurveOf(fadeType, fadeCurve);
    auto playable = std::make_shared<FadeToBlackPlayable>();
    playable->Setup(fadeCurve, TargetRef<ITimelineGraphic>::Resolve(fadeUi, director), sourceColor, destinationColor, resetColor);
    return playable;
}

} // namespace Kestrune::Timeline
