/*
 * Builds a FadeTypewritePlayable from the authored parameters, the resolved UI text and the
 * localised string.
 */
#include "framework/services/timeline/FadeTypewritePlayableAsset.h"

#include "engine/animation/timeline/PlayableDirector.h"
#include "engine/lang/Registry.h"

namespace Kestrune::Timeline {

void FadeTypewritePlayableAsset::Reflect(Engine::TypeBuilder<FadeTypewritePlayableAsset>& builder) {
    builder.Field("textUi", &FadeTypewritePlayableAsset::textUi);
    builder.Field("text", &FadeTypewritePlayableAsset::text);
    builder.Field("parameters", &FadeTypewritePlayableAsset::parameters);
    builder.Field("sampleText", &FadeTypewritePlayableAsset::sampleText);
    builder.Field("localisedText", &FadeTypewritePlayableAsset::localisedText).Private().Stored();
}

std::shared_ptr<Engine::PlayableBehaviour> FadeTypewritePlayableAsset::CreatePlayable(Engine::PlayableDirector& director) {
    auto playable = std::make_shared<FadeTypewritePlayable>();
    // Types localisedText, not the authored text field. Setup takes its own copy, so
    // SetLocalisedText has to run before this; a later call does not reach a behaviour already
    // built.
    playable->Setup(TargetRef<ITimelineText>::Resolve(textUi, director), localisedText, parameters);
    return playable;
}

} // namespace Kestrune::Timeline
