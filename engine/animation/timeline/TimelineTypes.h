#pragma once

namespace Engine {

class Registry;

/// Registers the timeline assets, clips and director (called by RegisterEngineTypes).
void RegisterTimelineTypes(Registry& registry);

} // namespace Engine
