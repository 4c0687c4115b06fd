#pragma once

namespace Engine {
class Registry;
}

namespace Engine::UI {

/// The UI event system: event systems, input modules and raycasters.
void RegisterUiEventTypes(Registry& registry);

} // namespace Engine::UI
