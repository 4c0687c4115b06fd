/*
 * Times a pooled effect and sends it back. Reuse sets the deadline, FrameStep checks it, and
 * Disable calls Pool::Recycle, which in turn calls this object's own Recycle and lists it as idle.
 * Calling that Recycle directly only cancels the timer and deactivates the object, without putting
 * it in the pool.
 */
#include "ui/widgets/PooledParticleSystem.h"

#include <algorithm>

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "ui/widgets/Pool.h"

namespace Template {

void PooledParticleSystem::Reflect(Engine::TypeBuilder<PooledParticleSystem>& builder) {
    builder.Field("totalDuration", &PooledParticleSystem::totalDuration);
}

void PooledParticleSystem::CreationStep() {
    Behaviour::CreationStep();
    // With an authored value of 1 and systems of 2 + 0.5 and 1 + 3 seconds, totalDuration becomes
    // 4.
    for (const Engine::Ref<Engine::ParticleSystem>& system : sceneObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
        totalDuration = std::max(totalDuration, system->duration + system->startLifetime);
}

void PooledParticleSystem::Reuse(const Engine::Ref<Engine::Object>& archetypeValue) {
    archetype = archetypeValue;
    disablePending_ = true;
    // Reused at 10 with a totalDuration of 4, the effect is due at 14 and goes back in the first
    // frame step at or after that.
    disableAt_ = Engine::Time::timeAsDouble() + static_cast<double>(totalDuration);
}

void PooledParticleSystem::FrameStep() {
    Behaviour::FrameStep();
    if (disablePending_ && Engine::Time::timeAsDouble() >= disableAt_) Disable();
}

void PooledParticleSystem::Disable() {
    Pool::Recycle(Engine::Ref<IPooledObject>(this));
    archetype = {};
}

void PooledParticleSystem::Recycle() {
    disablePending_ = false;
    sceneObject()->SetActive(false);
}

Engine::Ref<Engine::Transform> PooledParticleSystem::GetTransform() const { return transform(); }

} // namespace Template
