#pragma once

namespace Engine {
class Registry;
}

namespace Engine::UI {

/// Registers graphics, mesh effects and masks (called by RegisterEngineTypes).
void RegisterUiGraphicsTypes(Registry& registry);

} // namespace Engine::UI
