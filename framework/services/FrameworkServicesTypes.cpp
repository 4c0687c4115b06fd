#include "framework/services/FrameworkServicesTypes.h"

#include "engine/lang/Registry.h"

namespace Kestrune {

void RegisterFrameworkServicesTypes(Engine::Registry& registry) {
    (void)registry;
}

} // namespace Kestrune
