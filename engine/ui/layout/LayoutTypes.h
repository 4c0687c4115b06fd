#pragma once

namespace Engine {
class Registry;
}

namespace Engine::UI {

/// Registers the layout interfaces, elements, groups and fitters (called by RegisterEngineTypes).
void RegisterUiLayoutTypes(Registry& registry);

} // namespace Engine::UI
