/*
 * Drives the colour of one image over a clip, using the values Setup stored. The start shows the
 * image's parent, each frame recolours the image, and the stop resets the colour and hides the
 * parent again.
 */
#include "framework/services/timeline/FadeToBlackPlayable.h"

#include <utility>

namespace Kestrune::Timeline {

void FadeToBlackPlayable::Setup(Engine::AnimationCurve curve, TargetRef<ITimelineGraphic> image, Engine::Colour source, Engine::Colour destination,
                                Engine::Colour reset) {
    fadeCurve = std::move(curve);
    fadeUi = std::move(image);
    sourceColor = source;
    destinationColor = destination;
    resetColor = reset;
}

void FadeToBlackPlayable::OnClipStart(const Engine::ClipFrameInfo& info) {
    static_cast<void>(info);
    if (const Engine::Ref<Engine::SceneObject> parent = fadeUi.ParentSceneObject()) parent->SetActive(true);
}

void FadeToBlackPlayable::OnFrame(const Engine::ClipFrameInfo& info) {
    if (!fadeUi) return;
    // At 1 second into a 4 second clip progress is 0.25; if the curve gives 0.75 there, the colour
    // is three quarters of the way from sourceColor to destinationColor.
    const float progress = CompleteFraction(static_cast<float>(info.time), static_cast<float>(info.duration));
    fadeUi->SetColour(Engine::Colour::Lerp(sourceColor, destinationColor, fadeCurve.Evaluate(progress)));
}

void FadeToBlackPlayable::OnClipStop(const Engine::ClipFrameInfo& info) {
    static_cast<void>(info);
    if (!fadeUi) return;
    fadeUi->SetColour(resetColor);
    if (const Engine::Ref<Engine::SceneObject> parent = fadeUi.ParentSceneObject()) parent->SetActive(false);
}

} // namespace Kestrune::Timeline
