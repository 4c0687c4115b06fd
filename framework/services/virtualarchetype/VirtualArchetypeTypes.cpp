/*
 * Enters the virtual child component in the registry it is given, as this folder's only type.
 */
#include "engine/lang/Registry.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/virtualarchetype/VirtualArchetypeChild.h"

namespace Kestrune {

void RegisterVirtualArchetypeTypes(Engine::Registry& registry) {
    registry.Class<VirtualArchetypeManagement::VirtualArchetypeChild>();
}

} // namespace Kestrune
