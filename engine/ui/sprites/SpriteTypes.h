#pragma once

namespace Engine {
class Registry;
}

namespace Engine::UI {

/// Registers sprites, images and raw images (called by RegisterEngineTypes).
void RegisterUiSpriteTypes(Registry& registry);

} // namespace Engine::UI
