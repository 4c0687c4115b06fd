#pragma once

#include <cstdint>

namespace Kestrune::Execution {

/// What a registered per-frame call answers.
enum class UpdateState : std::int32_t {
    /// Call again in the next pass.
    Updating = 0,
    /// End the registration; the call is not made again.
    Finished = 1,
};

} // namespace Kestrune::Execution
