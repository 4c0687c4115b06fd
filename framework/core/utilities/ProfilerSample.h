#pragma once

#include <string>

namespace Kestrune {

/// One named profiler sample (empty: profiling is not built).
struct ProfilerSample {
    /// The name is not kept.
    explicit ProfilerSample(const std::string& name) { static_cast<void>(name); }
};

} // namespace Kestrune
