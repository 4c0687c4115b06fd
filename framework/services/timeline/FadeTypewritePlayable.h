#pragma once
// Typed text: at the clip's start a typewriter begins on the text; every frame it advances by the
// engine's scaled frame time and the UI text shows what it has typed. The text's alpha fades in over
// `fadeInTime`, and once typing is complete and `readDelay` has passed, fades out over `fadeOutTime`.
// A time of 0 for either fade means it is already complete.

#include <memory>
#include <string>

#include "engine/animation/timeline/PlayableBehaviour.h"
#include "engine/lang/Reflected.h"
#include "framework/services/animation/AnimationTypewrite.h"
#include "framework/services/timeline/ITimelineGraphic.h"
#include "framework/services/timeline/TimelineTargets.h"

namespace Kestrune::Timeline {

/// The typed-text behaviour (see the top of this header).
class FadeTypewritePlayable : public Engine::PlayableBehaviour {
public:
    struct AnimationParameters {
        static void Reflect(Engine::TypeBuilder<AnimationParameters>& builder);
        /// Seconds between letters; negative shows the whole text at once.
        float letterPause = 0.05f;
        float fadeInTime = 0.0f;
        float readDelay = 0.0f;
        float fadeOutTime = 0.0f;
        /// The text's alpha when fully shown.
        float targetAlpha = 1.0f;
    };

    void Setup(TargetRef<ITimelineText> setTextUi, std::string setText, AnimationParameters setParameters);

    void OnClipStart(const Engine::ClipFrameInfo& info) override;
    void OnFrame(const Engine::ClipFrameInfo& info) override;
    void OnClipStop(const Engine::ClipFrameInfo& info) override;
    void OnDestruction() override;

    /// The text's alpha at clip time `t` for a typewriter of `typedFor` seconds that has `complete`d or not.
    static float Alpha(const AnimationParameters& parameters, float t, float typedFor, bool complete);

    TargetRef<ITimelineText> textUi;
    std::string text;
    AnimationParameters animParams;
    std::unique_ptr<AnimationTypewrite> typewrite;

private:
    void SetAlpha(float alpha);
};

} // namespace Kestrune::Timeline
