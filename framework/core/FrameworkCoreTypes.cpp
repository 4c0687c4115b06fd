#include "framework/core/FrameworkCoreTypes.h"

#include "engine/lang/Registry.h"

namespace Kestrune {

void RegisterFrameworkCoreTypes(Engine::Registry& registry) {
    (void)registry;
}

} // namespace Kestrune
