#pragma once

namespace Engine {
class Registry;
}

namespace Engine::UI {

/// Registers canvases, scalers, groups, renderers and sorting groups (called by RegisterEngineTypes).
void RegisterUiCanvasTypes(Registry& registry);

} // namespace Engine::UI
