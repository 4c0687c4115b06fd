#pragma once

#include <cstdint>

namespace Kestrune::Execution {

/// The three kinds of framework per-frame call.
enum class UpdateType : std::int32_t {
    /// Every frame.
    Update = 0,
    /// Every frame, after all regular per-frame calls.
    LateUpdate = 1,
    /// Every physics step.
    FixedUpdate = 2,
};

} // namespace Kestrune::Execution
