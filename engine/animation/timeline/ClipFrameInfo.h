#pragma once

namespace Engine {

class PlayableDirector;

/// What a timeline clip's behaviour is told with each call.
struct ClipFrameInfo {
    /// Seconds into the clip (0 to `duration`).
    double time = 0.0;
    /// The clip's length in seconds.
    double duration = 0.0;
    /// The timeline's time step of this evaluation (0 for an evaluation by hand).
    float deltaTime = 0.0f;
    /// The timeline is evaluated by hand (Evaluate, a seek while not playing), not played.
    bool evaluatedByHand = false;
    /// The director playing the timeline.
    PlayableDirector* director = nullptr;
};

} // namespace Engine
