#pragma once
// Applies one authored lightmap index and scale-offset to every mesh renderer of its object and the
// object's active descendants when it is enabled, then removes itself before its first frame, so
// the settings apply once, at creation.

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "engine/math/Vector4.h"
#include "engine/object/Behaviour.h"
#include "engine/runtime/Routine.h"

namespace Kestrune::Utilities {

/// One lightmap for a whole object (see the top of this header).
class LightmapMerger : public Engine::Behaviour {
    ENGINE_COMPONENT(LightmapMerger, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<LightmapMerger>& builder);

public:
    LightmapMerger() = default;

    /// Authored; not read by this code.
    float scaleInLightmap = 1.0f;
    /// -1: leave the renderers as they are.
    std::int32_t lightMapIndex = -1;
    Engine::Vector4 lightmapScaleOffset;

protected:
    void EnableStep() override;
    Engine::Routine FirstFrameStep() override;
};

} // namespace Kestrune::Utilities
