#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune {

/// Registers the framework core's reflected types, in a fixed order. Called after the engine's list.
void RegisterFrameworkCoreTypes(Engine::Registry& registry);

} // namespace Kestrune
