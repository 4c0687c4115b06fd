#pragma once

namespace Engine {

class Registry;

/// Registers the physics types: colliders, rigid bodies, layers (called by RegisterEngineTypes).
void RegisterPhysicsTypes(Registry& registry);

} // namespace Engine
