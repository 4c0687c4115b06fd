#pragma once

namespace Engine {
class Registry;
}

namespace Engine::UI {

/// The UI controls: selectables, buttons, scroll rects, scrollbars, toggles and groups, sliders.
void RegisterUiControlTypes(Registry& registry);

} // namespace Engine::UI
