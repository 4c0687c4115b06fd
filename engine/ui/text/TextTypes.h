#pragma once

namespace Engine {
class Registry;
}

namespace Engine::UI {

/// Registers fonts, the rich text and the legacy text (called by RegisterEngineTypes).
void RegisterUiTextTypes(Registry& registry);

} // namespace Engine::UI
