/*
 * Hands GuiBehaviour to the registry as the type registered here.
 */
#include "engine/gui/GuiTypes.h"

#include "engine/gui/GuiBehaviour.h"
#include "engine/lang/Registry.h"

namespace Engine {

void RegisterGuiTypes(Registry& registry) {
    registry.Class<GuiBehaviour>();
}

} // namespace Engine
