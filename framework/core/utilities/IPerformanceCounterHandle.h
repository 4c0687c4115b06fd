#pragma once

#include <string>

#include "engine/lang/TimeSpan.h"

namespace Kestrune {

/// A running timing of PerformanceCounterHelper; disposing it ends the timing.
class IPerformanceCounterHandle {
public:
    virtual ~IPerformanceCounterHandle() = default;

    /// The timing's name, with its parents' names.
    virtual std::string fullName() const = 0;
    /// How long the timing ran.
    virtual Engine::TimeSpan duration() const = 0;
    /// Ends the timing.
    virtual void Dispose() = 0;
};

} // namespace Kestrune
