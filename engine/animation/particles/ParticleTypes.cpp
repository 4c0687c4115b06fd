/*
 * Describes the particle system, the trail renderer and the UI particle graphic to the reflection
 * system. The Reflect functions name the members, and RegisterParticleTypes enters the classes and
 * the stop behaviour enum in a registry.
 */
#include "engine/animation/particles/ParticleTypes.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/particles/ParticleSystemStopBehavior.h"
#include "engine/animation/particles/TrailRenderer.h"
#include "engine/lang/Registry.h"
// The particle graphic of the UI.
#include "engine/animation/particles/ParticleSystemGraphic.h"

namespace Engine {

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& builder) {
    // The settings are plain fields with no setter to react to a change. Advance and Emit read
    // theirs on each call, so a new duration or rate counts from the next advance.
    builder.Field("duration", &ParticleSystem::duration);
    builder.Field("loop", &ParticleSystem::loop);
    builder.Field("playOnAwake", &ParticleSystem::playOnAwake);
    builder.Field("startLifetime", &ParticleSystem::startLifetime);
    builder.Field("startColor", &ParticleSystem::startColor);
    builder.Field("simulationSpeed", &ParticleSystem::simulationSpeed);
    builder.Field("useUnscaledTime", &ParticleSystem::useUnscaledTime);
    builder.Field("maxParticles", &ParticleSystem::maxParticles);
    builder.Field("emissionEnabled", &ParticleSystem::emissionEnabled);
    builder.Field("rateOverTime", &ParticleSystem::rateOverTime);
    builder.Field("burstCount", &ParticleSystem::burstCount);
    // These two have getters only, as they result from the simulation.
    builder.Property("isPlaying", &ParticleSystem::isPlaying);
    builder.Property("particleCount", &ParticleSystem::particleCount);
}

void TrailRenderer::Reflect(TypeBuilder<TrailRenderer>& builder) {
    // The trail's settings go through its accessors, so a write by name takes the same path as a
    // call to the setter.
    builder.Property("emitting", &TrailRenderer::emitting, &TrailRenderer::SetEmitting).Stored();
    builder.Property("time", &TrailRenderer::time, &TrailRenderer::SetTime).Stored();
    builder.Property("minVertexDistance", &TrailRenderer::minVertexDistance, &TrailRenderer::SetMinVertexDistance).Stored();
}

// The particle graphic of the UI.
void UI::ParticleSystemGraphic::Reflect(TypeBuilder<UI::ParticleSystemGraphic>& builder) {
    builder.Field("particleSystem", &UI::ParticleSystemGraphic::particleSystem);
}

void RegisterParticleTypes(Registry& registry) {
    registry.Enum<ParticleSystemStopBehavior>(ENGINE_ENUM_NAMES(StopEmittingAndClear, StopEmitting));
    // Registered ahead of the UI graphic, which holds a reference to a ParticleSystem.
    registry.Class<ParticleSystem>();
    registry.Class<TrailRenderer>();
    // The particle graphic of the UI.
    registry.Class<UI::ParticleSystemGraphic>();
}

} // namespace Engine
