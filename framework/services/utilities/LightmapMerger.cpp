/*
 * Pushes the authored lightmap settings to the renderers in EnableStep and drops the component in
 * FirstFrameStep; the renderers keep what was set.
 */
#include "framework/services/utilities/LightmapMerger.h"

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace Kestrune::Utilities {

void LightmapMerger::Reflect(Engine::TypeBuilder<LightmapMerger>& builder) {
    // These strings are the registered field names, so renaming a C++ member does not change them.
    builder.Field("scaleInLightmap", &LightmapMerger::scaleInLightmap);
    builder.Field("lightMapIndex", &LightmapMerger::lightMapIndex);
    builder.Field("lightmapScaleOffset", &LightmapMerger::lightmapScaleOffset);
}

void LightmapMerger::EnableStep() {
    Behaviour::EnableStep();
    // The base step has already run here, so the early return skips only the renderer changes.
    if (lightMapIndex == -1) return;
    for (const Engine::Ref<Engine::MeshRenderer>& renderer : sceneObject()->GetComponentsInChildren<Engine::MeshRenderer>(false)) {
        renderer->SetLightmapIndex(lightMapIndex);
        renderer->SetLightmapScaleOffset(lightmapScaleOffset);
        renderer->UpdateGIMaterials();
    }
}

Engine::Routine LightmapMerger::FirstFrameStep() {
    Engine::Object::Destroy(Engine::Ref<LightmapMerger>(this));
    return Behaviour::FirstFrameStep();
}

} // namespace Kestrune::Utilities
