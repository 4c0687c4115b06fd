#pragma once
// The behaviour of one timeline clip, built by its asset when the director builds the timeline.
// The director calls, on the main thread:
//   OnClipStart   the clip starts playing (the timeline reached it, was played or resumed on it);
//   OnFrame       every evaluated frame while the clip is active, after OnClipStart;
//   OnClipStop    the clip ends, the timeline leaves it (seek, loop), pauses or stops;
//   OnDestruction the timeline is stopped or its director destroyed (after any OnClipStop).
// Start and stop alternate and may come several times (loops, pauses, seeks). An exception escaping
// a call is reported by the engine and the other clips go on.

#include "engine/animation/timeline/ClipFrameInfo.h"

namespace Engine {

/// What a timeline clip does (see the top of this header).
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;

    virtual void OnClipStart(const ClipFrameInfo& info) { (void)info; }
    virtual void OnFrame(const ClipFrameInfo& info) { (void)info; }
    virtual void OnClipStop(const ClipFrameInfo& info) { (void)info; }
    virtual void OnDestruction() {}
};

} // namespace Engine
