#pragma once

namespace Engine {

class Registry;

/// Registers the device stand-ins' types (called by RegisterEngineTypes).
void RegisterPlatformTypes(Registry& registry);

} // namespace Engine
