#pragma once

#include "engine/animation/clips/AnimationCurve.h"
#include "engine/animation/timeline/PlayableBehaviour.h"
#include "engine/math/Colour.h"
#include "framework/services/timeline/ITimelineGraphic.h"
#include "framework/services/timeline/TimelineTargets.h"

namespace Kestrune::Timeline {

/// Fades a full-screen image between two colours along a curve over the clip.
class FadeToBlackPlayable : public Engine::PlayableBehaviour {
public:
    void Setup(Engine::AnimationCurve curve, TargetRef<ITimelineGraphic> image, Engine::Colour source, Engine::Colour destination, Engine::Colour reset);

    /// Shows the image's parent object.
    void OnClipStart(const Engine::ClipFrameInfo& info) override;
    /// The colour at the curve's value for clip time / duration (a clip of no length is at its end).
    void OnFrame(const Engine::ClipFrameInfo& info) override;
    /// The reset colour, and the parent object hidden.
    void OnClipStop(const Engine::ClipFrameInfo& info) override;

    Engine::AnimationCurve fadeCurve;
    TargetRef<ITimelineGraphic> fadeUi;
    Engine::Colour sourceColor;
    Engine::Colour destinationColor;
    Engine::Colour resetColor;
};

} // namespace Kestrune::Timeline
