#pragma once

#include <cstdint>

namespace Kestrune::Timing::Timer {

/// What a timer answers when it has handled an expiry.
enum class TimerState : std::int32_t {
    /// Running.
    Updating = 0,
    /// Expired and started again with a new expiry time.
    Restarting = 1,
    /// Expired for the last time.
    Finished = 2,
};

} // namespace Kestrune::Timing::Timer
