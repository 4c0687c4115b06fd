#pragma once

namespace Engine {

class Registry;

/// Registers the particle system and trail stand-ins (called by RegisterEngineTypes).
void RegisterParticleTypes(Registry& registry);

} // namespace Engine
