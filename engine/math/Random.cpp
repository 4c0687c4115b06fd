/*
 * Draws numbers from one Mersenne Twister shared by all callers, so a repeatable run needs the
 * same seed and the same order of draws.
 */
#include "engine/math/Random.h"

#include <random>

namespace Engine {

namespace {

std::mt19937& Stream() {
    static std::mt19937 stream(5489u);
    return stream;
}

} // namespace

void Random::InitState(std::int32_t seed) { Stream().seed(static_cast<std::uint32_t>(seed)); }

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    // An empty range returns without advancing the stream.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, so Range(0, 3) draws from 0..2.
    std::uniform_int_distribution<std::int64_t> draw(minInclusive, static_cast<std::int64_t>(maxExclusive) - 1);
    return static_cast<std::int32_t>(draw(Stream()));
}

float Random::Range(float minInclusive, float maxInclusive) {
    // Written negated so that a NaN bound also returns the minimum.
    if (!(maxInclusive > minInclusive)) return minInclusive;
    // 24 bits of the draw give every float step of [0, 1] with both ends reachable.
    const float unit = static_cast<float>(Stream()() >> 8) / static_cast<float>((1u << 24) - 1u);
    const float drawn = minInclusive + (maxInclusive - minInclusive) * unit;
    return drawn > maxInclusive ? maxInclusive : drawn;
}

float Random::value() { return Range(0.0f, 1.0f); }

} // namespace Engine
