#pragma once
// The engine's debug-line drawing, as far as a headless build has one: there is no renderer to
// draw into, so a line is dropped unless recording is on, in which case it is kept in a list that
// tests and tools can read. Recording is off by default, so development drawing left in game code
// costs nothing but the call. Main thread only.

#include <vector>

#include "engine/math/Colour.h"
#include "engine/math/Vector3.h"

namespace Kestrune {

/// One drawn debug line with the settings it was drawn with.
struct DebugLine {
    Engine::Vector3 start;
    Engine::Vector3 end;
    Engine::Colour colour;
    /// Seconds the line stays visible; 0 is one frame.
    float duration = 0.0f;
    /// Whether the line is hidden behind nearer geometry.
    bool depthTest = true;
};

/// Receives the debug lines of DebugHelper (see the top of this header).
class DebugLineRecorder {
public:
    DebugLineRecorder() = delete;

    /// The engine's defaults: white, one frame, depth-tested.
    static constexpr Engine::Colour defaultColour = Engine::Colour(1.0f, 1.0f, 1.0f, 1.0f);
    static constexpr float defaultDuration = 0.0f;
    static constexpr bool defaultDepthTest = true;

    /// Draws one line (kept only while recording).
    static void DrawLine(const Engine::Vector3& start, const Engine::Vector3& end, const Engine::Colour& colour = defaultColour,
                         float duration = defaultDuration, bool depthTest = defaultDepthTest);

    /// Starts or stops keeping lines; stopping also drops the kept ones.
    static void SetRecording(bool recording);
    /// Whether lines are being kept.
    static bool IsRecording();
    /// The lines drawn since recording started or the last Clear, in drawing order.
    static const std::vector<DebugLine>& Lines();
    /// Drops the kept lines.
    static void Clear();
};

} // namespace Kestrune
