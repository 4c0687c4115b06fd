#pragma once

namespace Engine {

class Registry;

/// Registers the silent audio model's types (called by RegisterEngineTypes).
void RegisterAudioTypes(Registry& registry);

} // namespace Engine
