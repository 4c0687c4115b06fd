#pragma once
// Cinematic bars: over the first and last `duration` seconds of the clip the top and bottom bars
// slide from just outside their rest positions to rest (and back out); in between they rest at 0.
// Where the clip is shorter than twice the duration, sliding out wins wherever it has begun.

#include <cstdint>

#include "engine/animation/timeline/PlayableBehaviour.h"
#include "framework/services/timeline/ITimelineGraphic.h"
#include "framework/services/timeline/TimelineTargets.h"

namespace Kestrune::Timeline {

/// The bars' behaviour (see the top of this header).
class CutsceneBarsPlayable : public Engine::PlayableBehaviour {
public:
    enum class EaseType : std::int32_t { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };

    /// Stores the values; valid (with both heights recorded) when both bars are present.
    void Setup(EaseType setEaseType, TargetRef<ITimelineRect> setTopBar, TargetRef<ITimelineRect> setBottomBar, float setDuration, bool setSlideIn,
               bool setSlideOut);

    /// p eased by `type` (p in 0..1).
    static float Ease(EaseType type, float p);

    void OnClipStart(const Engine::ClipFrameInfo& info) override;
    void OnFrame(const Engine::ClipFrameInfo& info) override;
    void OnClipStop(const Engine::ClipFrameInfo& info) override;

    EaseType easeType = EaseType::EaseInOut;
    TargetRef<ITimelineRect> topBar;
    TargetRef<ITimelineRect> bottomBar;
    float duration = 1.0f;
    float topHeight = 0.0f;
    float bottomHeight = 0.0f;
    bool slideIn = true;
    bool slideOut = true;
    bool valid = false;

private:
    void ShowAndRest(bool show);
    /// Both bars at vertical position `top` and `bottom`, keeping their horizontal positions.
    void Place(float top, float bottom);
};

} // namespace Kestrune::Timeline
