#pragma once

namespace Kestrune::Helper {

/// Frame-time helpers.
class TimeHelper {
public:
    TimeHelper() = delete;

    /// The longest frame time CappedUnscaledDeltaTime reports: 1/15 s.
    static constexpr float maximumDeltaTime = 0.06666667f;

    /// The engine's unscaled frame time, at most maximumDeltaTime.
    static float CappedUnscaledDeltaTime();
};

} // namespace Kestrune::Helper
