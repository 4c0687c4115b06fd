#pragma once
// Profiler samples are a development aid and are not built: a group is made and called as usual
// and does nothing.

#include <string>

namespace Engine {
class Type;
} // namespace Engine

namespace Kestrune {

/// A group of profiler samples named after a type and a suffix (empty, see the top of this header).
class ProfilerSampleGroup {
public:
    /// The suffix is not kept.
    explicit ProfilerSampleGroup(const std::string& suffix) { static_cast<void>(suffix); }

    /// Begins the sample of a type: nothing.
    void BeginSample(const Engine::Type& type) { static_cast<void>(type); }
    /// Ends the current sample: nothing.
    void EndSample() {}
};

} // namespace Kestrune
