#pragma once

namespace Engine {

class Registry;

/// Registers the camera types (called by RegisterEngineTypes).
void RegisterCameraTypes(Registry& registry);

} // namespace Engine
