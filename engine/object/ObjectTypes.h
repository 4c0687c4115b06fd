#pragma once

namespace Engine {

class Registry;

/// Registers the object model, the runtime's and the scene containers' classes (called by
/// RegisterEngineTypes).
void RegisterObjectTypes(Registry& registry);

} // namespace Engine
