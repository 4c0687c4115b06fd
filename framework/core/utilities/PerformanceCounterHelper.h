#pragma once
// The timing hooks of scene loading and command sessions. Timing is a development aid and is not
// built: every call is accepted and does nothing, and callers hand the (null) handle back unchanged.

#include <memory>
#include <string>

#include "engine/log/LogType.h"
#include "framework/core/utilities/IPerformanceCounterHandle.h"

namespace Kestrune {

/// Named timings (static; empty, see the top of this header).
class PerformanceCounterHelper {
public:
    PerformanceCounterHelper() = delete;

    /// The log kind that timings would be reported with.
    static inline Engine::LogType performanceCounterLogType = Engine::LogType::Log;

    /// Starts a timing: null.
    static std::shared_ptr<IPerformanceCounterHandle> BeginTiming(const std::string& name) {
        static_cast<void>(name);
        return nullptr;
    }
    /// Starts a timing under a parent timing: null.
    static std::shared_ptr<IPerformanceCounterHandle> BeginTiming(const std::shared_ptr<IPerformanceCounterHandle>& parentHandle,
                                                                  const std::string& name) {
        static_cast<void>(parentHandle);
        static_cast<void>(name);
        return nullptr;
    }
    /// Ends a timing: nothing (a null handle is accepted).
    static void EndTiming(const std::shared_ptr<IPerformanceCounterHandle>& handle) { static_cast<void>(handle); }
};

} // namespace Kestrune
