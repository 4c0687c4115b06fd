/*
 * Finds the particle system a UI graphic stands for, its explicit reference before a component on
 * the same object, and leaves the mesh empty.
 */
#include "engine/animation/particles/ParticleSystemGraphic.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/graphics/VertexHelper.h"

namespace Engine::UI {

Ref<ParticleSystem> ParticleSystemGraphic::system() const {
    if (particleSystem) return particleSystem;
    const Ref<SceneObject> object = sceneObject();
    return object ? object->GetComponent<ParticleSystem>() : Ref<ParticleSystem>();
}

void ParticleSystemGraphic::OnPopulateMesh(VertexHelper& helper) { helper.Clear(); }

} // namespace Engine::UI
