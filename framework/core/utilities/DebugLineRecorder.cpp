/*
 * Keeps drawn debug lines in one shared list while a flag is on and drops them otherwise.
 */
#include "framework/core/utilities/DebugLineRecorder.h"

namespace Kestrune {

namespace {

bool recording = false;

// The local static is built on first use, so the list exists even for calls made during static
// initialisation.
std::vector<DebugLine>& Kept() {
    static std::vector<DebugLine> lines;
    return lines;
}

} // namespace

void DebugLineRecorder::DrawLine(const Engine::Vector3& start, const Engine::Vector3& end, const Engine::Colour& colour, float duration,
                                 bool depthTest) {
    if (!recording) return;
    Kept().push_back(DebugLine{start, end, colour, duration, depthTest});
}

void DebugLineRecorder::SetRecording(bool on) {
    recording = on;
    // Turning recording on again while it is on keeps the earlier lines.
    if (!on) Kept().clear();
}

bool DebugLineRecorder::IsRecording() { return recording; }

// The reference is to the live list, so later drawing or clearing changes what the caller sees.
const std::vector<DebugLine>& DebugLineRecorder::Lines() { return Kept(); }

void DebugLineRecorder::Clear() { Kept().clear(); }

} // namespace Kestrune
