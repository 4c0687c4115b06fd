#pragma once
// The engine's shared random generator: one deterministic stream for the game's draws (lanes, seats,
// exit points, spawn waits), seeded by the game at start (InitState) and by tests for a fixed run.
// Integer ranges exclude the maximum, float ranges include it; an empty or reversed range answers
// its minimum, so a draw never fails.

#include <cstdint>

namespace Engine {

/// The shared random stream (see the top of this header).
class Random {
public:
    /// Restarts the stream from the seed.
    static void InitState(std::int32_t seed);
    /// A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
    /// A number in [minInclusive, maxInclusive]; minInclusive when max is not above min.
    static float Range(float minInclusive, float maxInclusive);
    /// A number in [0, 1].
    static float value();
};

} // namespace Engine
