#pragma once

namespace Engine {

class Registry;

/// Registers the meshes, materials, textures and renderers (called by RegisterEngineTypes).
void RegisterRenderTypes(Registry& registry);

} // namespace Engine
