#pragma once

namespace Kestrune {

/// Something running that can be cancelled (executors, timers, request, file, cache, audio and asset handles).
class IHandle {
public:
    virtual ~IHandle() = default;
    /// Cancels it; true when something was cancelled.
    virtual bool Cancel() = 0;
};

} // namespace Kestrune
