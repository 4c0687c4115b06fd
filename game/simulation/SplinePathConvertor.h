#pragma once
// An editing aid for scene content, not called by the game: rebuilds the smooth path on its object
// from the local positions of the object's children, taking every PathAccuracy-th child.

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"

namespace Game {

/// Builds a path from child positions (see the top of this header).
class SplinePathConvertor : public Engine::Behaviour {
    ENGINE_COMPONENT(SplinePathConvertor, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<SplinePathConvertor>& builder);

public:
    /// Every how many children a waypoint is taken.
    std::int32_t PathAccuracy = 1;

    /// With n children and k = PathAccuracy: n / k waypoints, one more unless n is 1 mod k; waypoint i
    /// at child min(k x i, n - 1), roll 0. Nothing without a smooth path on the object; no waypoints
    /// without children. InvalidOperationException, changing nothing, when PathAccuracy is below 1.
    void ConvertPointsToPath();
};

} // namespace Game
