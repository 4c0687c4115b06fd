#pragma once

namespace Engine {

class Registry;

/// Registers the platform layer's reflected types, in a fixed order. Called first by the executable
/// and by every test main, before the other libraries' lists.
void RegisterEngineTypes(Registry& registry);

} // namespace Engine
