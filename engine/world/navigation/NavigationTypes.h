#pragma once

namespace Engine {

class Registry;

/// Registers the navigation mesh's classes (called by RegisterEngineTypes).
void RegisterNavigationTypes(Registry& registry);

} // namespace Engine
