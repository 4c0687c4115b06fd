#pragma once

#include <memory>
#include <string>

#include "engine/animation/timeline/ExposedReference.h"
#include "engine/animation/timeline/PlayableAsset.h"
#include "engine/lang/Reflected.h"
#include "framework/services/timeline/FadeTypewritePlayable.h"

namespace Kestrune::Timeline {

/// The typed-text clip's authored values; the text it types is the one given to SetLocalisedText.
class FadeTypewritePlayableAsset : public Engine::PlayableAsset {
    ENGINE_REFLECTED(FadeTypewritePlayableAsset, Engine::PlayableAsset)
    static void Reflect(Engine::TypeBuilder<FadeTypewritePlayableAsset>& builder);

public:
    FadeTypewritePlayableAsset() = default;

    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::PlayableDirector& director) override;
    void SetLocalisedText(std::string localised) { localisedText = std::move(localised); }

    /// A component implementing ITimelineText.
    Engine::ExposedReference textUi;
    /// Authored; not used at run time.
    std::string text;
    FadeTypewritePlayable::AnimationParameters parameters;
    /// Authored for previews; not used at run time.
    std::string sampleText;

private:
    std::string localisedText;
};

} // namespace Kestrune::Timeline
