#pragma once

namespace Engine {

class Registry;

/// Registers the spline paths and carts (called by RegisterEngineTypes).
void RegisterPathTypes(Registry& registry);

} // namespace Engine
