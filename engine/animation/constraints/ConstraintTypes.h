#pragma once

namespace Engine {

class Registry;

/// Registers the constraint components (called by RegisterEngineTypes).
void RegisterConstraintTypes(Registry& registry);

} // namespace Engine
