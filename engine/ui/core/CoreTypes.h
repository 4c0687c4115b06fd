#pragma once

namespace Engine {
class Registry;
}

namespace Engine::UI {

/// Registers the UI core types: rect transforms and the UI behaviour base (called by RegisterEngineTypes).
void RegisterUiCoreTypes(Registry& registry);

} // namespace Engine::UI
