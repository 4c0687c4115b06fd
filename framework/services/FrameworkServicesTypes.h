#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune {

/// Registers the framework services' reflected types, in a fixed order. Called after the core's list.
void RegisterFrameworkServicesTypes(Engine::Registry& registry);

} // namespace Kestrune
