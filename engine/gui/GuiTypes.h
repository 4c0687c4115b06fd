#pragma once

namespace Engine {

class Registry;

/// Registers the immediate-mode GUI's types (called by RegisterEngineTypes).
void RegisterGuiTypes(Registry& registry);

} // namespace Engine
