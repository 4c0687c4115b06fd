#pragma once

namespace Engine {

class Registry;

/// Registers the curves, legacy clips and the Animation component (called by RegisterEngineTypes).
void RegisterClipTypes(Registry& registry);

} // namespace Engine
