#pragma once

namespace Engine {

class Registry;

/// Registers the vector, rotation, colour, rectangle and bounds value types (called by RegisterEngineTypes).
void RegisterMathTypes(Registry& registry);

} // namespace Engine
