/*
 * Adds LightmapMerger to the type registry, the one class this function registers.
 */
#include "engine/lang/Registry.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/utilities/LightmapMerger.h"

namespace Kestrune {

void RegisterServiceUtilityTypes(Engine::Registry& registry) { registry.Class<Utilities::LightmapMerger>(); }

} // namespace Kestrune
