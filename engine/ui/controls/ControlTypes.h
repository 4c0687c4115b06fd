#pragma once

namespace Engine {
class Registry;
}

namespace Engine::UI {

/// The UI controls: selectables and buttons with their transition settings.
void RegisterUiControlTypes(Registry& registry);

} // namespace Engine::UI
