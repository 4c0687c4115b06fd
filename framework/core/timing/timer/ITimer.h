#pragma once

#include "engine/lang/Reflected.h"
#include "engine/lang/TimeSpan.h"
#include "framework/core/async/IHandle.h"
#include "framework/core/timing/MonotonicTime.h"

namespace Kestrune::Timing::Timer {

/// A timer as its driver sees it; cancelling it calls its cancel callback.
class ITimer : public IHandle {
    ENGINE_INTERFACES(IHandle);

public:
    /// When it expires.
    virtual MonotonicTime expiryTime() const = 0;
    /// How long it runs from a start.
    virtual Engine::TimeSpan duration() const = 0;
    /// The time left until the expiry (negative once expired).
    virtual Engine::TimeSpan timeRemaining() const = 0;
};

} // namespace Kestrune::Timing::Timer
