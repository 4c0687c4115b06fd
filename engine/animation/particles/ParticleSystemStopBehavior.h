#pragma once

namespace Engine {

/// How ParticleSystem::Stop ends a system: new particles stop while the live ones die out, or
/// every particle goes at once as well.
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

} // namespace Engine
