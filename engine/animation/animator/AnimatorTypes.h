#pragma once

namespace Engine {

class Registry;

/// Registers the animator's classes (called by RegisterEngineTypes).
void RegisterAnimatorTypes(Registry& registry);

} // namespace Engine
