#pragma once

namespace Engine {

class Registry;

/// Registers the asset classes: object templates, text assets and resource loads (called by RegisterEngineTypes).
void RegisterResourceTypes(Registry& registry);

} // namespace Engine
