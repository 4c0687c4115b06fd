#pragma once

namespace Engine {

class Registry;

/// Registers the asset bundle classes (called from RegisterEngineTypes).
void RegisterBundleTypes(Registry& registry);

} // namespace Engine
