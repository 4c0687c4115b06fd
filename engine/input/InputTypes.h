#pragma once

namespace Engine {

class Registry;

/// Registers the input's types (called by RegisterEngineTypes).
void RegisterInputTypes(Registry& registry);

} // namespace Engine
